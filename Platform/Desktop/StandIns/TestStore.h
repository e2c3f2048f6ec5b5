// The desktop's store: a sheet with Buy and Cancel that charges nothing. Its currency, and any price that differs from
// the game's list price, come from Content/Config/TestStore.json. The deployment setting "StandIns.Store" makes it
// fail: "unavailable" at the start, or "decline" at every payment.
#pragma once

#include "Platform/Store.h"

namespace Lanternfold
{
class TestStore : public Store, public Referable
{
public:
    std::string Name() const override { return "TestStore"; }
    void Initialize(std::vector<StoreProduct> products, StoreListener listener) override;
    void Purchase(const std::string& productID) override;
    void Complete(const StorePurchase& purchase) override;

private:
    void FinishInitializing();
    void Pay(const std::string& productID);
    void Refuse(const std::string& productID, const std::string& reason);

    std::vector<StoreProduct> _Products;
    StoreListener _Listener;
};
}
