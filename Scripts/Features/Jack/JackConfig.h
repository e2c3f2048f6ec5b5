// The clues of Jack's case file, in the order they are researched.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>
#include <vector>

namespace Lanternfold
{
struct JackConfigRecord
{
    std::string ID;        // names the clue's picture, texts and conversation
    int ResearchCost = 0;  // coins
    int SuspectsCount = 0; // suspects left once it is researched
};
BOOST_DESCRIBE_STRUCT(JackConfigRecord, (), (ID, ResearchCost, SuspectsCount))

struct JackConfig
{
    static constexpr int VictimCount = 7;

    int DefaultSuspects = 0;
    std::vector<JackConfigRecord> Records;
};
BOOST_DESCRIBE_STRUCT(JackConfig, (), (DefaultSuspects, Records))
}
