// The criminals of the story, for the most-wanted wall. An event names its own villain.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>
#include <vector>

namespace Lanternfold
{
struct MostWantedRecordConfig
{
    std::string Id;  // names the photo and the texts
    int Episode = 0; // the episode whose end puts this criminal on the wall
};
BOOST_DESCRIBE_STRUCT(MostWantedRecordConfig, (), (Id, Episode))

struct MostWantedConfig
{
    std::vector<MostWantedRecordConfig> Records;
};
BOOST_DESCRIBE_STRUCT(MostWantedConfig, (), (Records))
}
