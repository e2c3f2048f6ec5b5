// The locations of one episode, or the daily challenge's pool. These tables are always at hand, whichever episode is
// loaded.
#pragma once

#include "Scripts/Data/Config/LocationConfig.h"

namespace Lanternfold
{
struct EpisodeLocationConfig
{
    std::string EpisodeID;
    std::vector<LocationConfig> Configs;

    const LocationConfig* GetLocationConfig(std::string_view episodeID, std::string_view locationID) const;
    const LocationConfig* GetLocationConfig(std::string_view episodeID, int locationIndex) const;

private:
    bool CheckEpisode(std::string_view episodeID) const;
};
}
