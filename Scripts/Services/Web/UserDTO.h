// A player's public record on the user service. The field names are the JSON keys.
#pragma once

#include "Engine/Serialization/Fields.h"

namespace Lanternfold
{
struct UserDTO
{
    std::string id;
    std::string name;
    std::string gender;
    std::string region;
    std::string image; // the picture's address
    std::string nickname;
    bool test = false;
    bool logEnabled = false;
    bool subscriptionVIP = false;
    bool subscriptionEnergy = false;
    bool purchaser = false;
    bool disableLeaderboard = false;
    int level = 0;
    int avatarIndex = 0;

    std::string Name() const { return !nickname.empty() ? nickname : !name.empty() ? name : "guest"; }
};
BOOST_DESCRIBE_STRUCT(UserDTO, (),
                      (id, name, gender, region, image, nickname, test, logEnabled, subscriptionVIP, subscriptionEnergy,
                       purchaser, disableLeaderboard, level, avatarIndex))
}
