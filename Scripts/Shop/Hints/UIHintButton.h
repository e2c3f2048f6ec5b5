// One pack of hints, for diamonds or for money. The one with a video mark is free for a video, a few times a play.
#pragma once

#include "Scripts/Data/Profile/GameResource.h"
#include "Scripts/UI/Widgets/AutoscaleText.h"

namespace Lanternfold
{
struct HintConfig;

class UIHintButton : public Component
{
public:
    // Of its HintConfig.
    std::size_t Index = 0;
    Ref<Label> Count;
    Node CostPanel;
    Ref<AutoscaleText> Cost;
    // May be absent.
    Node Ad;
    // One of these comes with a pack that is not bought for money.
    GameResourceName AddResource = GameResourceName::None;
    Callback<const std::string&> BuyProductEvent;

    void Show();
    void OnClick();

private:
    const HintConfig& Config() const;
    void ShowVideo();
    void VideoCallback();
    void BuyForDiamonds();
    void GiveHints(int count);

    bool _Ad = false;
};
}
