/*
 * Loads an episode's journal table at its first request and keeps it until the reset.
 */
#include "Scripts/UI/Localization/LocalizationJournal.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunReset.h"
#include "Scripts/App/Globals.h"
#include "Scripts/UI/Localization/TextTable.h"

namespace Lanternfold
{
namespace
{
// The transparent comparison lets find take a string_view without building a string.
std::map<std::string, TextTable, std::less<>> Journals;
const RunReset ResetJournals([] { Journals.clear(); });
}

std::string LocalizationJournal::Get(std::string_view episodeID, std::string_view stringID)
{
    auto journal = Journals.find(episodeID);
    if (journal == Journals.end())
    {
        TextTable table(Format("{0}/Journal", episodeID));
        if (!table.Exists())
        {
            // Nothing is stored for a missing episode, so the next call tries again; the caller
            // gets the episode's id as text.
            Log::Error("LocalizationJournal::episode not found <{0}>", episodeID);
            return std::string(episodeID);
        }
        journal = Journals.emplace(episodeID, std::move(table)).first;
    }
    if (const std::string* text = journal->second.Find(stringID))
        return *text;
    Log::Warning("LocalizationJournal::string not found <{0}>", stringID);
    return Globals::NotFound;
}

std::string LocalizationJournal::GetHeading(std::string_view episodeID)
{
    // For a missing episode both lines show its id.
    return Get(episodeID, EpisodeShortName) + "\n" + Get(episodeID, EpisodeFullName);
}
}
