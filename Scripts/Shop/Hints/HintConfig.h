// A pack of hints, sold for diamonds unless it names a store product.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>

namespace Lanternfold
{
struct HintConfig
{
    std::string ProductID;
    int Count = 0;
    int DiamondCost = 0;
};
BOOST_DESCRIBE_STRUCT(HintConfig, (), (ProductID, Count, DiamondCost))
}
