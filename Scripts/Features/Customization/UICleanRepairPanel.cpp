/*
 * Fills a popup with the picture, caption and price of either cleaning or repairing, and reports a
 * purchase by the group's id.
 */
#include "Scripts/Features/Customization/UICleanRepairPanel.h"

#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void UICleanRepairPanel::Show(bool clean, int groupID)
{
    // Both values must be stored before Appear, which calls Setup, and Setup reads them.
    _Clean = clean;
    GroupID = groupID;
    Appear();
}

void UICleanRepairPanel::Setup()
{
    Icon->Picture = Sprites[_Clean ? 0 : 1];
    BuyCaption->SetText(Localization::Get(_Clean ? StringName::Clean : StringName::Repair));
    if (const CustomizationItemConfig* item = Config().GetCleanRepairItem())
        Cost->SetText(ToText(item->CoinCost));
}

void UICleanRepairPanel::OnBuy()
{
    Sound::Play(SoundName::Click);
    ClickEvent(GroupID);
}
}
