// Reads Content/Config.
#pragma once

#include "Scripts/Data/Config/MetagameConfig.h"
#include "Scripts/Data/Episodes/EpisodeLocationConfig.h"

namespace Lanternfold
{
// One entry of the episode table. The id also names the episode's content scene.
struct EpisodeDesc
{
    std::string ID;
    bool Locked = false; // for a new player
    Lanternfold::EpisodeLocationConfig EpisodeLocationConfig;
};

struct EpisodeTable
{
    std::vector<EpisodeDesc> Episodes;
    EpisodeLocationConfig DailyChallengePool;
};

// The game cannot run on a faulty configuration, so both throw a ConfigError that names the file
// and the field.
EpisodeTable LoadEpisodeTable();
// Each feature's file holds some of the configuration's fields.
MetagameConfig LoadMetagameConfig();
}
