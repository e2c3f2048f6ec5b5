// Who sees ads between scenes. A player who has bought anything never does.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>

namespace Lanternfold
{
struct InterstitialConfig
{
    bool Enabled = false;
    int MinPlayerLevel = 0;
    std::string PlacementId;
};
BOOST_DESCRIBE_STRUCT(InterstitialConfig, (), (Enabled, MinPlayerLevel, PlacementId))
}
