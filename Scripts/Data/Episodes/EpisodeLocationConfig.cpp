/*
 * Finds a location in one episode's table by id or by index, after checking that the table belongs
 * to the episode asked for. A wrong episode or an unknown id is logged and gives null.
 */
#include "Scripts/Data/Episodes/EpisodeLocationConfig.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/Containers/Lookup.h"

namespace Lanternfold
{
const LocationConfig* EpisodeLocationConfig::GetLocationConfig(std::string_view episodeID,
                                                               std::string_view locationID) const
{
    if (!CheckEpisode(episodeID))
        return nullptr;
    const LocationConfig* location = FindByID(Configs, locationID);
    if (!location)
        Log::Error("LocationConfig not found: <{0}><{1}>", episodeID, locationID);
    return location;
}

const LocationConfig* EpisodeLocationConfig::GetLocationConfig(std::string_view episodeID, int locationIndex) const
{
    // at() throws std::out_of_range for an index outside the table, so unlike an unknown id it
    // never gives null.
    return CheckEpisode(episodeID) ? &Configs.at(locationIndex) : nullptr;
}

bool EpisodeLocationConfig::CheckEpisode(std::string_view episodeID) const
{
    if (EpisodeID != episodeID)
        Log::Error("Wrong episode <{0}> must be <{1}>", EpisodeID, episodeID);
    return EpisodeID == episodeID;
}
}
