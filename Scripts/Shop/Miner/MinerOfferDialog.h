// Sells the miner's current offer: coins at once, and diamonds every day of a working period.
#pragma once

#include "Scripts/Shop/Miner/MinerData.h"
#include "Scripts/Shop/Products/OfferDialog.h"
#include "Scripts/Shop/Products/PurchaseFlow.h"
#include "Scripts/UI/Widgets/CaptionComponent.h"

namespace Lanternfold
{
class MinerOfferDialog : public Singleton<MinerOfferDialog, OfferDialog>
{
public:
    Ref<Label> Title;
    // Written on a tag, which hides when there is no discount.
    Ref<Label> Discount;
    Ref<Label> DescSafe;
    // The price before the sale, and the one to pay.
    Ref<Label> DiscountPrice;
    Ref<Label> FullPrice;
    Ref<Label> FinishCaption;
    Ref<CaptionComponent> GemCount;
    Ref<CaptionComponent> CoinsCount;
    Node BuyButton;

    void Show() override;
    void OnBuy();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The window goes when its price does, but not while the store is being asked.
    void Refresh();
    void Give();

    PurchaseFlow _Purchase{{.Trace = "MinerOfferDialog", .JustBought = true}};
    MinerState _ShownState = MinerState::NotShown;
};
}
