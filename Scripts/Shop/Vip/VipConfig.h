// What a VIP gets: cheaper plays, and a detective case with one prize a day.
#pragma once

#include "Scripts/Data/Profile/GameResource.h"

#include <vector>

namespace Lanternfold
{
struct VipConfig
{
    float GenerateNextTime = 86400;
    float EnergySave = 25; // percent
    std::vector<GameResourceConfig> GameResourceConfigs;
};
BOOST_DESCRIBE_STRUCT(VipConfig, (), (GenerateNextTime, EnergySave, GameResourceConfigs))
}
