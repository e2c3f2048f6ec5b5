// A top list as the statistic service sends it. The field names are the JSON keys.
#pragma once

#include "Scripts/Services/Web/UserDTO.h"

#include <cstdint>
#include <vector>

namespace Lanternfold
{
enum class LeaderboardRangeName
{
    DAY,
    WEEK,
    MONTH
};
BOOST_DESCRIBE_ENUM(LeaderboardRangeName, DAY, WEEK, MONTH)

struct LeaderboardEntryDTO
{
    std::optional<UserDTO> user;
    std::int64_t score = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardEntryDTO, (), (user, score))

struct LeaderboardDTO
{
    std::vector<LeaderboardEntryDTO> top;
    float currentUserScore = 0;
    std::int64_t currentUserPlace = 0; // from 0; -1 is no place
};
BOOST_DESCRIBE_STRUCT(LeaderboardDTO, (), (top, currentUserScore, currentUserPlace))
}
