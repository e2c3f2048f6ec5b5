// The criminals the player has caught, in the order they hang on the wall.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>
#include <vector>

namespace Lanternfold
{
struct MostWantedData
{
    std::vector<std::string> IDs;

    void Reset() { IDs.clear(); }
    void Add(const std::string& id);
    void CompleteEpisode(int index);
};
BOOST_DESCRIBE_STRUCT(MostWantedData, (), (IDs))
}
