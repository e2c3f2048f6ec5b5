// Names the price of cleaning or repairing a spot.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/Features/Customization/UIRoomPopup.h"

namespace Lanternfold
{
class UICleanRepairPanel : public UIRoomPopup
{
public:
    Ref<Image> Icon;
    Ref<Label> Cost;
    Ref<Label> BuyCaption;
    // For cleaning, then for repairing.
    std::array<Sprite, 2> Sprites;
    // With the group's id.
    Callback<int> ClickEvent;

    void Show(bool clean, int groupID);
    void OnBuy();

private:
    void Setup() override;

    bool _Clean = true;
};
}
