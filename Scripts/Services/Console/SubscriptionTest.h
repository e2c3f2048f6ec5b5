// A developer scene that buys one subscription straight from the store, without BillingManager. It grants nothing, and
// holds on to the store for the rest of the run.
#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/Store.h"

namespace Lanternfold
{
class SubscriptionTest : public Component
{
public:
    void OnSubscription();

protected:
    void OnStarted() override;

private:
    void OnInitialized(const std::vector<StoreProduct>& products);
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const StorePurchase& purchase);
    void OnPurchaseFailed(const StorePurchase& purchase, const std::string& reason);

    std::string _ProductID;
    bool _Initialized = false;
};
}
