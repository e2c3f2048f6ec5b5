// Something to buy for real money. Remote settings may replace a product at any time: hold its id, not a pointer.
#pragma once

#include "Scripts/Data/Profile/GameResource.h"

#include <vector>

namespace Lanternfold
{
// What the store grants for a product when no screen is waiting for it. A Reference is granted by its screen alone, or
// only lends its price.
enum class ProductType
{
    Coin,
    Diamond,
    Sale,
    Subscription,
    Ticket,
    Compound,
    Lootbox,
    Reference,
    ExtendedEnergyBar,
    VipProduct
};
BOOST_DESCRIBE_ENUM(ProductType, Coin, Diamond, Sale, Subscription, Ticket, Compound, Lootbox, Reference,
                    ExtendedEnergyBar, VipProduct)

// How the store itself treats a product.
enum class IAPProductType
{
    Consumable,
    NonConsumable,
    Subscription
};
BOOST_DESCRIBE_ENUM(IAPProductType, Consumable, NonConsumable, Subscription)

struct ProductConfig
{
    std::string ID;
    Lanternfold::ProductType ProductType = Lanternfold::ProductType::Coin;
    Lanternfold::IAPProductType IAPProductType = Lanternfold::IAPProductType::Consumable;
    std::string ID_iOS;
    std::string ID_Android; // the id that the store knows
    float Price = 0;
    std::string LocalizedPrice; // filled in by the store
    std::string IsoCurrencyCode;
    std::string Title;
    std::string FullPriceProductID; // lends the struck-through price
    std::vector<GameResourceTypeConfig> Resources;

    // The price as a button shows it.
    std::string GetPrice() const;
    // The price with two decimals and no currency.
    std::string GetPriceDigits() const;
    const std::string& GetPlatformID() const { return ID_Android; }
    const GameResourceTypeConfig* GetResource(GameResourceType name) const;
    // The bundle's coins, diamonds and hints with their icons, a line each.
    std::string GetCompoundString() const;
};
BOOST_DESCRIBE_STRUCT(ProductConfig, (),
                      (ID, ProductType, IAPProductType, ID_iOS, ID_Android, Price, LocalizedPrice, IsoCurrencyCode,
                       Title, FullPriceProductID, Resources))

struct SubscriptionConfig : ProductConfig
{
    int FreeDays = 3;
};
BOOST_DESCRIBE_STRUCT(SubscriptionConfig, (ProductConfig), (FreeDays))

// A pack of tickets for the gold wheel.
struct TicketShopConfig : ProductConfig
{
    int Count = 0;
    bool Coffee = false;
    std::string LootboxID;
};
BOOST_DESCRIBE_STRUCT(TicketShopConfig, (ProductConfig), (Count, Coffee, LootboxID))
}
