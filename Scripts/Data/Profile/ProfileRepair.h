// A save is outside input, and its numbers index the game's tables. This makes a loaded record safe to play: short
// lists are padded from the configuration and indexes are brought into range, so that one bad field never costs the
// player their progress. Each repair is logged. Returns whether there was any.
#pragma once

#include "Scripts/Data/Profile/ProfileData.h"

namespace Lanternfold
{
bool RepairProfile(ProfileData& data);
}
