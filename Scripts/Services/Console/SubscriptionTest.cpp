/*
 * Opens the store with a single subscription and buys it at the press of a button. The store
 * answers through the four callbacks given to Initialize: OnInitialized opens the way for
 * OnSubscription, and a paid purchase ends in ProcessPurchase, which completes it.
 */
#include "Scripts/Services/Console/SubscriptionTest.h"

#include "Engine/Core/Log.h"
#include "Platform/Deployment.h"
#include "Platform/SettingsStore.h"

namespace Lanternfold
{
void SubscriptionTest::OnStarted()
{
    // The store knows the product by the application's own id plus this ending: an id of "abc"
    // gives "abc.extended_energy_stack". It has to be set before Initialize, and ProcessPurchase
    // compares against it later.
    _ProductID = Deployment::Current().Get("ApplicationID") + ".extended_energy_stack";
    Store::Current().Initialize({{_ProductID, StoreProductKind::Subscription}},
                                {.Initialized = {this, &SubscriptionTest::OnInitialized},
                                 .InitializeFailed = {this, &SubscriptionTest::OnInitializeFailed},
                                 .Paid = {this, &SubscriptionTest::ProcessPurchase},
                                 .Failed = {this, &SubscriptionTest::OnPurchaseFailed}});
}

void SubscriptionTest::OnSubscription()
{
    // Until OnInitialized has run, a press only logs a warning and is not remembered for later.
    if (_Initialized)
        Store::Current().Purchase(_ProductID);
    else
        Log::Warning("Store not loaded");
}

void SubscriptionTest::OnInitialized(const std::vector<StoreProduct>& products)
{
    for (const StoreProduct& product : products)
        Log::Info("{0} {1}", product.ID, product.LocalizedPrice);
    _Initialized = true;
}

void SubscriptionTest::OnInitializeFailed(const std::string&)
{
    _Initialized = false;
    Log::Error("Initialization Failed");
}

void SubscriptionTest::ProcessPurchase(const StorePurchase& purchase)
{
    // A purchase left over from the game must stay pending, for the game to grant it.
    if (purchase.ProductID != _ProductID)
        return;
    // Logged before Complete is called, so the line tells that the purchase arrived.
    Log::Warning("completed <{0}>", purchase.TransactionID);
    Store::Current().Complete(purchase);
    SettingsStore::Current().Flush();
}

void SubscriptionTest::OnPurchaseFailed(const StorePurchase& purchase, const std::string& reason)
{
    Log::Error("Purchased Failed {0}\n{1}", reason, purchase.TransactionID);
}
}
