/*
 * Collects caught criminals by id, taking those of a finished episode from the config.
 */
#include "Scripts/Features/MostWanted/MostWantedData.h"

#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Data/Config/DataBase.h"

namespace Lanternfold
{
void MostWantedData::Add(const std::string& id)
{
    // Completing an episode twice changes nothing, and a criminal keeps the earlier place.
    if (!Contains(IDs, id))
        IDs.push_back(id);
}

void MostWantedData::CompleteEpisode(int index)
{
    for (const MostWantedRecordConfig& record : DataBase::MetagameConfig().MostWantedConfig.Records)
        if (record.Episode == index)
            Add(record.Id);
}
}
