// Sells tickets for the gold wheel. A pack may add a coffee, or a lootbox that opens once the shop has closed.
#pragma once

#include "Scripts/Shop/Products/PurchaseFlow.h"
#include "Scripts/UI/TopBar/BasePanel.h"

namespace Lanternfold
{
class UITicketButton;

class TicketsShopDialog : public Singleton<TicketsShopDialog, BasePanel>
{
public:
    std::vector<Ref<UITicketButton>> TicketButtons;

    void Show() override;
    void CloseDialog() override;
    void OnClick(std::size_t index);
    void GiveTickets(std::size_t index);

private:
    void ShowLootbox();
    void LootboxHidedHandler();

    PurchaseFlow _Purchase{{.FailureOK = StringName::OK}};
    // Paid for, and waiting for the shop to close.
    std::string _LootboxID;
};
}
