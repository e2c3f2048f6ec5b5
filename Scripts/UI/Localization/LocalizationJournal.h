// The journal entries and the names of every episode, loaded or not: Content/Texts/<language>/<episode>/Journal.json.
#pragma once

#include <string>
#include <string_view>

namespace Lanternfold
{
class LocalizationJournal
{
public:
    static constexpr const char* EpisodeShortName = "ShortName";
    static constexpr const char* EpisodeFullName = "FullName";

    // An unknown episode gives its id, an unknown entry "<not found>"; both are logged.
    static std::string Get(std::string_view episodeID, std::string_view stringID);
    // The episode's short name over its full one.
    static std::string GetHeading(std::string_view episodeID);
};
}
