// The running sale, a page for each bundle that the player has not bought yet. The research window makes room for it
// and comes back afterwards.
#pragma once

#include "Scripts/Shop/Products/OfferDialog.h"
#include "Scripts/Shop/Products/PurchaseFlow.h"

namespace Lanternfold
{
class ScrollView;
class UISalePage;

class SaleDialog : public Singleton<SaleDialog, OfferDialog>
{
public:
    Ref<ScrollView> ScrollRect;
    std::vector<Ref<UISalePage>> Pages;
    // Its children are a mark for each page.
    Node PagePanel;
    Ref<Label> Remaining;

    void Show() override;
    void OnBuy(std::size_t page);

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void BackwardEndedHandler() override;

private:
    void Open();
    int FillPages();
    void MarkPage(int page);
    // The window goes with the sale, but not while the store is being asked.
    void OnUpdateHandler();
    void Give();

    PurchaseFlow _Purchase{{.Trace = "SaleDialog", .JustBought = true, .FailureOK = StringName::OK}};
    bool _ShowResearch = false;
    std::string _InAppID;
};
}
