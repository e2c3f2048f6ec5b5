// Something the story sends the player to find, and where it lies.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>

namespace Lanternfold
{
struct ClueConfig
{
    std::string ID;
    std::string Picture;
    std::string EpisodeID;
    std::string LocationID;
};
BOOST_DESCRIBE_STRUCT(ClueConfig, (), (ID, Picture, EpisodeID, LocationID))
}
