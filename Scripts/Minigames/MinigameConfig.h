// The backdrop of an episode's minigame. The id is the minigame's scene.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>

namespace Lanternfold
{
struct MinigameConfig
{
    std::string ID;
    std::string Back;
};
BOOST_DESCRIBE_STRUCT(MinigameConfig, (), (ID, Back))
}
