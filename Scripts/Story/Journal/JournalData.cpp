/*
 * Adds notebook entries, skipping duplicates.
 */
#include "Scripts/Story/Journal/JournalData.h"

#include "Scripts/App/Containers/Lookup.h"

namespace Lanternfold
{
void JournalData::Reset()
{
    *this = JournalData();
}

void JournalData::Add(const std::string& episodeID, const std::string& id, bool newEpisode)
{
    const StringStringPair entry{episodeID, id};
    if (Contains(Records, entry))
        return;
    Records.push_back(entry);
    // The entry is already in, so the count is its page: a third entry gives page 3.
    if (newEpisode)
        Table.push_back({episodeID, CountOf(Records)});
}
}
