// The detective's notebook: one entry a page, filled in as the story goes, behind a table of contents.
#pragma once

#include "Scripts/App/Containers/Pairs.h"

#include <vector>

namespace Lanternfold
{
struct JournalData
{
    std::vector<StringIntPair> Table;      // episode id, page of its first entry
    std::vector<StringStringPair> Records; // episode id, text id; entry n (from 1) is page n
    int Page = 0;                          // the left page last shown; 0 is the contents

    void Reset();

    // An entry that is already there is not added again.
    void Add(const std::string& episodeID, const std::string& id, bool newEpisode);
};
BOOST_DESCRIBE_STRUCT(JournalData, (), (Table, Records, Page))
}
