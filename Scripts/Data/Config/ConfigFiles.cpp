/*
 * Builds the episode table and the balance configuration from the JSON files under Config. Both
 * loaders read through ReadConfigFile, which turns an unreadable or malformed file into a
 * ConfigError with the file's name. The balance values are spread over many files that all fill
 * one record, so the loader notes which file set which field. CheckConfig runs only after the last
 * file, since its rules look across files.
 */
#include "Scripts/Data/Config/ConfigFiles.h"

#include "Engine/Serialization/Serializer.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Data/Config/ConfigChecks.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeData.h"

#include <map>

namespace Lanternfold
{
namespace
{
// Each name stands for one file that must exist, so a new feature file is read only once it is
// listed here.
constexpr const char* FeatureFiles[] = {"Achievements", "Ads",        "CityQuests", "Collection", "DailyChallenge",
                                        "DailyGift",    "Economy",    "Events",     "Jack",       "Lootboxes",
                                        "Miner",        "MostWanted", "PigBank",    "Play",       "Rooms",
                                        "Sales",        "Shop",       "Vip",        "Wheel"};

// The shape of an entry in the file, where the id is written once; EpisodeDesc holds it twice.
struct EpisodeEntry
{
    std::string ID;
    bool Locked = false;
    std::vector<LocationConfig> Locations;
};
BOOST_DESCRIBE_STRUCT(EpisodeEntry, (), (ID, Locked, Locations))

struct EpisodesFile
{
    std::vector<EpisodeEntry> Episodes;
    std::vector<LocationConfig> DailyChallengeLocations;
};
BOOST_DESCRIBE_STRUCT(EpisodesFile, (), (Episodes, DailyChallengeLocations))

// Reads the file over what the record holds, and returns what it read.
template <class Record>
Document ReadConfigFile(const std::string& file, Record& record)
{
    const std::optional<std::string> text = Resources::ReadText(file);
    if (!text)
        throw ConfigError(file + ": cannot be read");
    try
    {
        Document document = ParseJson(*text);
        // Refusing unknown fields turns a misspelt name into an error instead of a silently kept
        // default.
        ReadDocument(document, record, UnknownFields::Refuse);
        return document;
    }
    catch (const SerializationError& failure)
    {
        throw ConfigError(Format("{0}: {1}", file, failure.what()));
    }
}
}

EpisodeTable LoadEpisodeTable()
{
    const std::string file = "Config/Episodes.json";
    EpisodesFile content;
    ReadConfigFile(file, content);
    if (content.Episodes.size() < 2)
        throw ConfigError(file + ": Episodes: must hold the office and at least one episode");
    if (CountOf(content.DailyChallengeLocations) < DailyChallengeData::GameCount)
        throw ConfigError(file + ": DailyChallengeLocations: must hold one for each stage of a run");

    EpisodeTable table{.DailyChallengePool = {"DailyChallenge", std::move(content.DailyChallengeLocations)}};
    // The id is copied for both places that hold it, while the locations are moved, so the entry
    // is used up afterwards.
    for (EpisodeEntry& entry : content.Episodes)
        table.Episodes.push_back({entry.ID, entry.Locked, {entry.ID, std::move(entry.Locations)}});
    return table;
}

MetagameConfig LoadMetagameConfig()
{
    MetagameConfig config;
    // Serves two ends: refusing a field that two files set, and finding the file to name when a
    // check fails.
    std::map<std::string, std::string> fileOfField;
    for (const char* feature : FeatureFiles)
    {
        const std::string file = Format("Config/{0}.json", feature);
        const Document document = ReadConfigFile(file, config);
        for (const Document& field : document.Children)
            if (const auto [entry, isNew] = fileOfField.emplace(field.Name, file); !isNew)
                throw ConfigError(Format("{0}: {1}: already set in {2}", file, field.Name, entry->second));
    }

    try
    {
        CheckConfig(config);
    }
    catch (const ConfigError& failure)
    {
        const std::string fault = failure.what();
        // Cuts the message down to the top-level field: "LocationStageConfigs[1].Configs: ..."
        // stops at the bracket and leaves "LocationStageConfigs". A field that no file set is not
        // in the map, and "Config" then stands for the file.
        const auto source = fileOfField.find(fault.substr(0, fault.find_first_of(".[:")));
        throw ConfigError(Format("{0}: {1}", source == fileOfField.end() ? "Config" : source->second, fault));
    }
    return config;
}
}
