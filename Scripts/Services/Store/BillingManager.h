// The game's side of the store: it registers the products, takes over their prices and starts purchases. The screen
// that asked for a purchase grants its goods; whatever is paid for with no screen waiting is granted here. Either way
// the goods are saved before the store hears that the purchase is complete.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Serialization/Fields.h"
#include "Platform/Store.h"

namespace Lanternfold
{
enum class PurchaseState
{
    Purchased,
    Failed,
    Deferred,
    Rejected
};
BOOST_DESCRIBE_ENUM(PurchaseState, Purchased, Failed, Deferred, Rejected)

class BillingManager : public Singleton<BillingManager>
{
public:
    // Each comes with the product's id in the store. A screen listens to the first from BuyItem to the answer, and
    // must have granted the goods by the time its handler returns.
    static inline Event<const std::string&, PurchaseState> UI_PurchaseCompletedEvent;
    static inline Event<const std::string&, PurchaseState> Analytics_PurchaseCompletedEvent;
    static inline Event<const std::string&> BuyProductEvent;

    void Initialize();
    bool IsStoreLoaded() const { return _Initialized; }
    bool IsInAppPurchasesEnabled() const { return _Initialized; }
    void BuyItem(const std::string& productId);

    // What a button shows for the store's price.
    static std::string PriceText(const StoreProduct& product);

private:
    void OnInitialized(const std::vector<StoreProduct>& products);
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const StorePurchase& purchase);
    void OnPurchaseFailed(const StorePurchase& purchase, const std::string& reason);
    bool TakeRequest(const std::string& productId);

    bool _Initialized = false;
    // What the waiting screen asked for.
    std::string _RequestedID;
};
}
