/*
 * Shows whether an item is held and reports taps with its id. The held state is read only in
 * Setup, which must run again after the amount changes.
 */
#include "Scripts/Features/CityQuests/UIInventoryButton.h"

#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/CityQuests/QuestArt.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void UIInventoryButton::Setup(int itemID)
{
    _ItemID = itemID;
    _HaveItem = Profile::CityQuestsData().InventoryAmount.at(itemID) > 0;
    Icon->Picture = QuestArt::Item(itemID);
    Button->SetInteractable(!_HaveItem);
    Check->SetActive(_HaveItem);
    Magnifier->SetActive(!_HaveItem);
}

void UIInventoryButton::OnClick()
{
    Sound::Play(SoundName::Click);
    // The tutorial hears the tap before the ordinary listeners do.
    OnTutorialClickEvent.Raise();
    ClickEvent.Raise(_ItemID);
}
}
