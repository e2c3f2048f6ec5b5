// Something to eat for energy.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>

namespace Lanternfold
{
struct FoodConfig
{
    std::string ID;
    int Energy = 0;
    int DefaultCount = 0; // what a new player starts with
    int DiamondCost = 0;
};
BOOST_DESCRIBE_STRUCT(FoodConfig, (), (ID, Energy, DefaultCount, DiamondCost))
}
