/*
 * Sends each kind of text to its own table. Fixed interface strings go through a cache of pointers
 * first, with one row for each language, and fall back to the lookup by id. Titles and
 * descriptions are ordinary entries whose ids carry a suffix.
 */
#include "Scripts/UI/Localization/Localization.h"

#include "Engine/Core/RunReset.h"
#include "Scripts/App/Utils.h"
#include "Scripts/UI/Localization/TextTable.h"

namespace Lanternfold
{
namespace
{
// Held in one struct so that a single assignment replaces every table.
struct TableSet
{
    TextTable Strings{"Interface"};
    TextTable Achievements{"Achievements"};
    TextTable Collection{"Collection"};
    TextTable Metagame{"Metagame"};
    TextTable Tutorial{"Tutorial"};
    TextTable CityQuestItems{"CityQuestItems"};
    TextTable CityQuests{"CityQuests"};
    TextTable MostWanted{"MostWanted"};
    TextTable Event{"Event"};
    TextTable Settings{"Settings"};
};

TableSet Tables;
// Timers ask for their captions on every tick, so the fixed strings are reached by index once they have been found.
std::array<std::array<const std::string*, StringNameIDs.size()>, std::size_t(LanguageType::Count)> FixedStrings{};

// Both are cleared together, because the cached pointers lead to strings that the tables gave out.
const RunReset ResetTables([] {
    Tables = {};
    FixedStrings = {};
});
}

void Localization::Initialize()
{
    // These words are of the language current now, so a change of language needs another call.
    Utils::Day = Get(StringName::Day);
    Utils::Hour = Get(StringName::Hour);
    Utils::Min = Get(StringName::Min);
    Utils::Sec = Get(StringName::Sec);
}

const std::string& Localization::Get(StringName name)
{
    // A change of language only selects another row; the pointers found for the former one stay
    // valid.
    const std::string*& text = FixedStrings[std::size_t(TextTable::CurrentLanguage())].at(std::size_t(name));
    // The enum's number is the index of its id, so both lists must keep the same order. Whatever
    // the lookup returns is cached, even the text for an unknown id.
    if (!text)
        text = &Get(StringNameIDs[std::size_t(name)]);
    return *text;
}

const std::string& Localization::Get(std::string_view id)
{
    return Tables.Strings.Get(id);
}

const std::string& Localization::GetAchievement(std::string_view id)
{
    return Tables.Achievements.Get(id);
}

const std::string& Localization::GetAchievementTitle(std::string_view id)
{
    // The id "a_secret" becomes "a_secret_title".
    return GetAchievement(std::string(id) + Title);
}

const std::string& Localization::GetCollection(std::string_view id)
{
    return Tables.Collection.Get(id);
}

const std::string& Localization::GetCollectionTitle(std::string_view id)
{
    return GetCollection(std::string(id) + Title);
}

const std::string& Localization::GetCollectionDesc(std::string_view id)
{
    return GetCollection(std::string(id) + Desc);
}

const std::string& Localization::GetMetagame(std::string_view id)
{
    return Tables.Metagame.Get(id);
}

const std::string& Localization::GetTutorial(std::string_view id)
{
    return Tables.Tutorial.Get(id);
}

const std::string& Localization::GetCityQuestItem(int id)
{
    return Tables.CityQuestItems.Get(ToText(id));
}

const std::string& Localization::GetCityQuest(std::string_view id)
{
    return Tables.CityQuests.Get(id);
}

const std::string& Localization::GetMostWantedName(std::string_view id)
{
    return Tables.MostWanted.Get(id);
}

const std::string& Localization::GetMostWantedDescription(std::string_view id)
{
    // Names and descriptions share a table, so only the suffix tells them apart.
    return GetMostWantedName(std::string(id) + Description);
}

const std::string& Localization::GetEvent(std::string_view id)
{
    return Tables.Event.Get(id);
}

const std::string& Localization::GetSettings(std::string_view id)
{
    return Tables.Settings.Get(id);
}
}
