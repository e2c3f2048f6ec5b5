// Shows what the wheel has won. The prize is the player's from the moment the window opens.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/Data/Profile/GameResource.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"
#include "Scripts/UI/Widgets/CaptionComponent.h"

namespace Lanternfold
{
class DailyRewardAwardDialog : public Singleton<DailyRewardAwardDialog, DialogAnimated>
{
public:
    Ref<Image> Picture;
    // By GameResourceName. The diamonds there are a heap, so a single one has a picture of its own.
    std::vector<Sprite> Awards;
    Sprite Diamond;
    Ref<CaptionComponent> Amount;
    // Says when the next free spin comes.
    Node Description;

    using DialogAnimated::Show;
    void Show(GameResourceName name, int amount, bool free);
    void OnClose();

private:
    void BackwardEndedHandler() override;
};
}
