/*
 * Lists the amounts held of each item and keeps them current while the screen is open. Show fills
 * every label from the profile, then listens for changes, and OnDisabled stops listening. A tap
 * hands the item to the buying dialog, and closing saves the scroll position before the map
 * returns.
 */
#include "Scripts/Features/CityQuests/InventoryDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/CityQuests/InventoryBuyItemDialog.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"
#include "Scripts/UI/Widgets/UINotificationButton.h"

namespace Lanternfold
{
void InventoryDialog::OnCreated()
{
    Dialog::OnCreated();
    if (IsDuplicate())
        Log::Error("InventoryDialog::Instance exists");
}

void InventoryDialog::Show()
{
    const CityQuestsData& quests = Profile::CityQuestsData();
    Dialog::Show();
    EpisodeMapDialog::Instance->InventoryButton->Setup(false);
    TopDialog::Instance->Hide();
    Scroll->SetVerticalPosition(quests.InventoryScrollPosition);
    for (int item = 0; item < CityQuestsConfig::TotalItems; ++item)
        UpdateCount(item, quests.InventoryAmount.at(item));
    // Removing first keeps a single subscription if Show runs again without OnDisabled in between.
    Profile::InventoryItemCountChangedEvent.RemoveAllOf(this);
    Profile::InventoryItemCountChangedEvent.Add(this, &InventoryDialog::UpdateCount);
    BlackDialog::FadeIn();
}

void InventoryDialog::OnDisabled()
{
    Profile::InventoryItemCountChangedEvent.RemoveAllOf(this);
}

void InventoryDialog::UpdateCount(int itemID, int amount)
{
    // An id without a label throws here, so the list must cover all TotalItems ids.
    const Ref<Label> count = InventoryItemCount.at(itemID);
    count->SetText(ToText(amount));
    count->Tint = amount == 0 ? UIOptions::RedInventoryColor : Color::White;
}

void InventoryDialog::OnClick(int itemID)
{
    Sound::Play(SoundName::Click);
    InventoryBuyItemDialog::Instance->Show(itemID);
}

void InventoryDialog::CloseDialog()
{
    // The buying dialog lies on top and has to be closed first.
    if (InventoryBuyItemDialog::Instance->IsVisible())
        return;
    Sound::Play(SoundName::Click);
    // Stops any leftover glide. The position is clamped, so one of 1.04 would be stored as 1.
    Scroll->Velocity = {0, 0};
    Profile::CityQuestsData().InventoryScrollPosition = Clamp01(Scroll->NormalizedPosition().y);
    BlackDialog::FadeOut({this, [this] {
                              Hide();
                              EpisodeMapDialog::Instance->Show();
                          }});
}
}
