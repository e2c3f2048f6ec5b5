/*
 * Sells ticket packs and delivers what each contains. A pack without a lootbox leaves the shop
 * open after the purchase. One with a lootbox closes the shop first, then shows the box in the top
 * bar's panel, and the top bar is hidden again when that panel closes.
 */
#include "Scripts/Shop/Wheel/TicketsShopDialog.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/Shop/Lootbox/OwedLootboxes.h"
#include "Scripts/Shop/Wheel/UITicketButton.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void TicketsShopDialog::Show()
{
    BasePanel::Show();
    for (const auto& button : TicketButtons)
        button->Show();
}

void TicketsShopDialog::CloseDialog()
{
    // A message box on top keeps the shop open.
    if (MessageBoxDialog::Instance->IsVisible())
        return;
    Sound::Play(SoundName::Click);
    Hide();
}

void TicketsShopDialog::OnClick(std::size_t index)
{
    Sound::Play(SoundName::Click);
    // The index is captured by value, because the purchase may finish after OnClick has returned.
    _Purchase.Buy(DataBase::MetagameConfig().TicketShopConfigs.at(index).ID,
                  {this, [this, index] { GiveTickets(index); }});
}

void TicketsShopDialog::GiveTickets(std::size_t index)
{
    const TicketShopConfig pack = DataBase::MetagameConfig().TicketShopConfigs.at(index);
    Sound::Play(SoundName::DiamondBuy);
    Profile::SaleData().MadeAnyPurchase = true;
    Profile::GiveGameResource(GameResourceName::Ticket, pack.Count, "");
    if (pack.Coffee)
    {
        Profile::GiveGameResource(GameResourceName::Coffee, 1, "");
        SpawnAward(TicketButtons.at(index)->Owner()->WorldPosition())->SetFood(GameResourceType::Coffee);
    }
    _LootboxID = pack.LootboxID;
    if (_LootboxID.empty())
        return;
    // Recorded as owed before the closing animation starts, as the box is opened only after it.
    OwedLootboxes::Add(_LootboxID);
    PlayClosing(Anim, {this, &TicketsShopDialog::ShowLootbox});
}

void TicketsShopDialog::ShowLootbox()
{
    HideAndNotify();
    TopDialog::Instance->Show();
    const Ref<LootboxPanel> panel = TopDialog::Instance->LootboxPanel;
    // The exchange empties _LootboxID as it hands it over, so the same box is not carried into a
    // later call.
    panel->Show(std::exchange(_LootboxID, {}), CustomAnalytics::SourceTickets, true);
    panel->HidedEvent.Add(this, &TicketsShopDialog::LootboxHidedHandler);
}

void TicketsShopDialog::LootboxHidedHandler()
{
    // Without this the handler would pile up with each box bought here, and would hide the top bar
    // after lootboxes opened from elsewhere.
    TopDialog::Instance->LootboxPanel->HidedEvent.RemoveAllOf(this);
    TopDialog::Instance->Hide();
}
}
