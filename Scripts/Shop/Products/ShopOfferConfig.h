// The offers that lead the shop's row: the first three that the player can still buy.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Lanternfold
{
struct ShopOfferItemConfig
{
    std::string ID; // a product
    bool OneTimeOffer = false;
};
BOOST_DESCRIBE_STRUCT(ShopOfferItemConfig, (), (ID, OneTimeOffer))

struct ShopOfferConfig
{
    std::vector<ShopOfferItemConfig> Items;

    bool IsOneTimeShopOffer(std::string_view id) const
    {
        return std::ranges::any_of(Items, [&](const auto& item) { return item.ID == id && item.OneTimeOffer; });
    }
};
BOOST_DESCRIBE_STRUCT(ShopOfferConfig, (), (Items))
}
