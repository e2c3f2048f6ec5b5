// The wheel of fortune: a silver side to spin for free once a day, and a gold side to spin for tickets.
#pragma once

#include "Scripts/Data/Profile/GameResource.h"

#include <vector>

namespace Lanternfold
{
// The prize on one sector.
struct DailyRewardItemConfig
{
    GameResourceName Name = GameResourceName::Coin;
    int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(DailyRewardItemConfig, (), (Name, Amount))

struct DailyRewardConfig
{
    static constexpr int SectorCount = 10;

    float GenerateNextTime = 86400;
    std::vector<DailyRewardItemConfig> Items;
    std::vector<DailyRewardItemConfig> PaidItems;
};
BOOST_DESCRIBE_STRUCT(DailyRewardConfig, (), (GenerateNextTime, Items, PaidItems))
}
