// How every store screen buys: input is blocked until the store answers, and then the screen grants the goods or the
// player is told that the purchase failed. A screen keeps one as a member:
//
//     PurchaseFlow _Purchase{{.Trace = "ShopPanel", .JustBought = true}};
//     _Purchase.Buy(productID, {this, &ShopPanel::Give});
#pragma once

#include "Scripts/Services/Store/BillingManager.h"
#include "Scripts/UI/Localization/StringName.h"

namespace Lanternfold
{
struct PurchaseOptions
{
    // The screen's name in the log; without one the answer is not logged.
    const char* Trace = nullptr;
    // Analytics reports the next spending as one that followed a purchase.
    bool JustBought = false;
    StringName FailureOK = StringName::PurchaseOK;
};

class PurchaseFlow : public Referable
{
public:
    explicit PurchaseFlow(PurchaseOptions options = {}) : _Options(options) {}

    // `give` must have granted the goods when it returns: the profile is saved right after it.
    void Buy(const std::string& productID, Action give, Action failed = {});
    bool IsInFlight() const { return _InFlight; }

private:
    void PurchaseCompletedHandler(const std::string& id, PurchaseState state);

    PurchaseOptions _Options;
    Action _Give;
    Action _Failed;
    bool _InFlight = false;
};
}
