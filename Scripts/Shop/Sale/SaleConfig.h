// One page of a timed sale. Its Title and Motto are text ids.
#pragma once

#include "Scripts/Shop/Products/ProductConfig.h"

namespace Lanternfold
{
struct SaleConfig : ProductConfig
{
    int DiamondCount = 0;
    int CoinCount = 0;
    std::string FoodID;
    int FoodCount = 0;
    int HintCount = 0;
    int BonusHintCount = 0;
    std::string BonusFoodID;
    int BonusFoodCount = 0;
    std::string DiscountMsg;
    std::string Motto;
};
BOOST_DESCRIBE_STRUCT(SaleConfig, (ProductConfig),
                      (DiamondCount, CoinCount, FoodID, FoodCount, HintCount, BonusHintCount, BonusFoodID,
                       BonusFoodCount, DiscountMsg, Motto))

// A timed sale that the story starts, and who it is meant for.
struct SaleOfferConfig
{
    std::string ID;
    std::vector<std::string> SaleConfigIDs; // its pages
    float Time = 0;
    bool DidNotBoughtGemsOrCoins = false;
    bool DidNotBoughtAnything = false;
};
BOOST_DESCRIBE_STRUCT(SaleOfferConfig, (), (ID, SaleConfigIDs, Time, DidNotBoughtGemsOrCoins, DidNotBoughtAnything))
}
