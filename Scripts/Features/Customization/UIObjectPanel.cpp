/*
 * Shows one object in the state that the group's progress gives it, and sends its id when the
 * player buys or selects it. Setup decides everything from the item's config and the progress, and
 * can be run again whenever either changes.
 */
#include "Scripts/Features/Customization/UIObjectPanel.h"

#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/Customization/CustomizationScene.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void UIObjectPanel::Setup(const CustomizationItemConfig& item, const CustomizationGroupData& progress)
{
    _ObjectID = item.ObjectID;
    Icon->Picture = CustomizationScene::GetIcon(Profile::CustomizationData().Active, _ObjectID);
    TimerCost->SetText("-" + Utils::TimeToMinSec(item.DecreaseSeconds));

    const bool bought = Contains(progress.ObjectIDs, _ObjectID);
    HasItemPanel->SetActive(bought);
    SelectedItem->SetActive(progress.ObjectID == _ObjectID);
    DeselectedItem->SetActive(progress.ObjectID != _ObjectID);

    // A premium object can be bought once its id is among the unlocked ones. Until then the price
    // is hidden and the caption is an ellipsis; an ordinary object is buyable from the start.
    const bool buyable = !item.Premium || Contains(progress.AvailablePremiumIDs, _ObjectID);
    ItemPanel->SetActive(!bought);
    PremiumPanel->SetActive(!bought && item.Premium);
    PremiumText->SetActive(!buyable);
    CostPanel->SetActive(buyable);
    Cost->SetText(ToText(item.CoinCost));
    BuyCaption->SetText(Localization::Get(buyable ? StringName::Buy : StringName::Ellipsis));
}

void UIObjectPanel::OnBuy()
{
    Sound::Play(SoundName::Click);
    BuyEvent(_ObjectID);
}

void UIObjectPanel::OnSelect()
{
    Sound::Play(SoundName::Click);
    SelectEvent(_ObjectID);
}
}
