// The miner's chain of three offers, each a purchase that pays diamonds daily.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>
#include <vector>

namespace Lanternfold
{
struct MinerOfferConfig
{
    std::string UsualProductID;
    std::string SaleProductID;
    // In seconds, like the timer that it sets.
    float SaleTime = 86400;
    // Working days. The offer window multiplies them by GemsPerDay: 7 days of 20 gems are shown as
    // 140.
    int DaysDuration = 0;
    int OneTimeCoins = 0;
    int GemsPerDay = 0;
};
BOOST_DESCRIBE_STRUCT(MinerOfferConfig, (),
                      (UsualProductID, SaleProductID, SaleTime, DaysDuration, OneTimeCoins, GemsPerDay))

struct MinerConfig
{
    static constexpr int OfferCount = 3;

    int PlayerLevelOffer = 6;
    float SecondsPerDay = 86400;
    // Needs at least OfferCount entries, as MinerData reads them by index with at(), which throws
    // past the end.
    std::vector<MinerOfferConfig> Offers;
};
BOOST_DESCRIBE_STRUCT(MinerConfig, (), (PlayerLevelOffer, SecondsPerDay, Offers))
}
