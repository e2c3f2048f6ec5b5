// The device's in-app purchasing. A paid purchase stays pending, and is delivered again after every start, until the
// game completes it.
#pragma once

#include "Engine/Core/Callback.h"
#include "Platform/Service.h"

#include <string>
#include <vector>

namespace Lanternfold
{
enum class StoreProductKind
{
    Consumable,
    NonConsumable,
    Subscription
};

struct StoreProduct
{
    std::string ID;
    StoreProductKind Kind = StoreProductKind::Consumable;
    // The game registers a product with its list price; the store answers with its own, and fills in the rest.
    double Price = 0;
    std::string LocalizedPrice;
    std::string IsoCurrencyCode;
    bool Available = false;
};

struct StorePurchase
{
    std::string ProductID;
    std::string TransactionID;
};

// Failures come with the name of their reason.
struct StoreListener
{
    Callback<const std::vector<StoreProduct>&> Initialized;
    Callback<const std::string&> InitializeFailed;
    Callback<const StorePurchase&> Paid;
    Callback<const StorePurchase&, const std::string&> Failed;
};

class Store : public Service<Store>
{
public:
    virtual std::string Name() const = 0;
    virtual void Initialize(std::vector<StoreProduct> products, StoreListener listener) = 0;
    // Ends in one call of the listener's Paid or Failed.
    virtual void Purchase(const std::string& productID) = 0;
    // The goods are the player's. It takes effect with the next flush of the settings store, which the game makes at
    // once with the goods in it.
    virtual void Complete(const StorePurchase& purchase) = 0;
};
}
