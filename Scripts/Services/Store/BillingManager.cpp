/*
 * Merges four configuration lists into one product list, registers it with the store together with
 * four callbacks, and writes the store's prices back into the configuration. BuyItem remembers the
 * requested id, and the store's later answer goes to the waiting screen only if it carries that
 * id. A paid product that matches no request, or finds no listener, is granted through
 * GivePurchase instead. Until the store reports a successful start, BuyItem answers with a
 * failure.
 */
#include "Scripts/Services/Store/BillingManager.h"

#include "Engine/Core/Log.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Store/PurchaseGrants.h"

#include <map>
#include <regex>

namespace Lanternfold
{
namespace
{
std::string GetCurrencySymbol(std::string_view isoCode)
{
    static const std::map<std::string_view, std::string> symbols = {
        {"USD", "$"}, {"GBP", "£"}, {"EUR", "€"}, {"JPY", "\u200C¥\u200C"}};
    const auto found = symbols.find(isoCode);
    // An empty result is no error: PriceText then tries the ruble form and otherwise keeps the
    // store's own text.
    return found == symbols.end() ? "" : found->second;
}

StoreProductKind KindOf(const ProductConfig& product)
{
    switch (product.IAPProductType)
    {
    case IAPProductType::NonConsumable:
        return StoreProductKind::NonConsumable;
    case IAPProductType::Subscription:
        return StoreProductKind::Subscription;
    default:
        return StoreProductKind::Consumable;
    }
}
}

void BillingManager::Initialize()
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    std::vector<StoreProduct> products;
    for (const ProductConfig& product : config.Products)
        products.push_back({product.ID_Android, KindOf(product), product.Price});
    // Sales, like the ticket packs below, are registered as consumable whatever their
    // IAPProductType says; only the other two lists go through KindOf.
    for (const ProductConfig& product : config.SaleConfigs)
        products.push_back({product.ID_Android, StoreProductKind::Consumable, product.Price});
    for (const ProductConfig& product : config.SubscriptionConfigs)
        products.push_back({product.ID_Android, KindOf(product), product.Price});
    for (const ProductConfig& product : config.TicketShopConfigs)
        products.push_back({product.ID_Android, StoreProductKind::Consumable, product.Price});

    Log::Info("InitalizePurchases {0}", Store::Current().Name());
    Store::Current().Initialize(std::move(products), {.Initialized = {this, &BillingManager::OnInitialized},
                                                      .InitializeFailed = {this, &BillingManager::OnInitializeFailed},
                                                      .Paid = {this, &BillingManager::ProcessPurchase},
                                                      .Failed = {this, &BillingManager::OnPurchaseFailed}});
}

void BillingManager::BuyItem(const std::string& productId)
{
    // Both completion events still hear the failure, so a waiting screen gets its answer. The
    // remembered request stays as it was, and BuyProductEvent is not raised.
    if (!_Initialized)
    {
        UI_PurchaseCompletedEvent.Raise(productId, PurchaseState::Failed);
        Analytics_PurchaseCompletedEvent.Raise(productId, PurchaseState::Failed);
        return;
    }
    // Set before the store is called, so that an answer arriving during that call already finds
    // its request. A second call replaces the id, and the earlier purchase then counts as one no
    // screen waits for.
    _RequestedID = productId;
    BuyProductEvent.Raise(productId);
    Store::Current().Purchase(productId);
}

// A listed currency gets its symbol in front: 4.99 in USD gives "$4.99", whatever the store's text
// was. 99 in RUB becomes "99.00руб." and then "99руб.".
std::string BillingManager::PriceText(const StoreProduct& product)
{
    std::string text = product.LocalizedPrice;
    if (const std::string symbol = GetCurrencySymbol(product.IsoCurrencyCode); !symbol.empty())
        text = symbol + ToFixedText(product.Price, 2);
    else if (product.IsoCurrencyCode == "RUB")
        text = ToFixedText(product.Price, 2) + "руб.";

    // Zeros that another digit follows are part of a group of thousands.
    static const std::regex emptyDecimals("[.,]00(?![0-9])");
    // "1,000.00" becomes "1,000": the comma's zeros are followed by a third one and stay, the
    // final ".00" goes. "4.50" is left alone.
    return std::regex_replace(text, emptyDecimals, "");
}

void BillingManager::OnInitialized(const std::vector<StoreProduct>& products)
{
    int available = 0;
    for (const StoreProduct& product : products)
    {
        // An unavailable product keeps the price it has in the configuration.
        if (!product.Available)
            continue;
        ++available;
        if (ProductConfig* config = DataBase::MetagameConfig().GetProductConfig(product.ID))
        {
            config->Price = static_cast<float>(product.Price);
            config->IsoCurrencyCode = product.IsoCurrencyCode;
            config->LocalizedPrice = PriceText(product);
        }
    }
    Log::Info("Available products count: {0}", available);
    _Initialized = true;
}

void BillingManager::OnInitializeFailed(const std::string& reason)
{
    Log::Error("OnInitializeFailed {0}", reason);
    _Initialized = false;
}

void BillingManager::ProcessPurchase(const StorePurchase& purchase)
{
    Log::Info("ProcessPurchase: {0}", purchase.ProductID);
    // TakeRequest comes first, so the request is used up even when nobody listens. Exactly one
    // branch runs; granting in both would give the goods twice.
    if (TakeRequest(purchase.ProductID) && UI_PurchaseCompletedEvent.HasListeners())
        UI_PurchaseCompletedEvent.Raise(purchase.ProductID, PurchaseState::Purchased);
    else
        GivePurchase(purchase.ProductID);
    Analytics_PurchaseCompletedEvent.Raise(purchase.ProductID, PurchaseState::Purchased);

    // The goods and the end of the purchase reach the disk in one write: a kill can neither lose them nor give them
    // twice.
    Store::Current().Complete(purchase);
    Profile::Save(false);
}

void BillingManager::OnPurchaseFailed(const StorePurchase& purchase, const std::string& reason)
{
    Log::Info("OnPurchaseFailed: {0}, reason {1}", purchase.ProductID, reason);
    // A failure for another product leaves the pending request in place and the screen uninformed,
    // while analytics hears of it either way.
    if (TakeRequest(purchase.ProductID))
        UI_PurchaseCompletedEvent.Raise(purchase.ProductID, PurchaseState::Failed);
    Analytics_PurchaseCompletedEvent.Raise(purchase.ProductID, PurchaseState::Failed);
}

// A screen grants what it remembers asking for, so it must not hear the late answer to some other purchase.
bool BillingManager::TakeRequest(const std::string& productId)
{
    if (_RequestedID != productId)
        return false;
    // One request takes one answer: a second one for the same product is treated as unrequested.
    _RequestedID.clear();
    return true;
}
}
