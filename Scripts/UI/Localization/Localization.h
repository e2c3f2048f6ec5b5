// The texts that belong to no episode, in the player's language at the moment of the call. Each lookup names its table
// in Content/Texts. An unknown id is logged and gives "<not found>".
#pragma once

#include "Engine/Core/Strings.h"
#include "Scripts/UI/Localization/StringName.h"

#include <string>
#include <string_view>

namespace Lanternfold
{
class Localization
{
public:
    // Stands for an achievement that is still hidden.
    static constexpr const char* AchievementsSecret = "a_secret";
    static constexpr const char* Title = "_title";
    static constexpr const char* Desc = "_desc";
    static constexpr const char* Description = "_description";

    // Hands the unit words of the player's language to the time formats.
    static void Initialize();

    // Interface.json
    static const std::string& Get(StringName name);
    static const std::string& Get(std::string_view id);
    // With its placeholders filled.
    template <class First, class... Rest>
    static std::string Get(StringName name, const First& first, const Rest&... rest)
    {
        return Format(Get(name), first, rest...);
    }

    // Achievements.json
    static const std::string& GetAchievement(std::string_view id);
    static const std::string& GetAchievementTitle(std::string_view id);
    // Collection.json
    static const std::string& GetCollection(std::string_view id);
    static const std::string& GetCollectionTitle(std::string_view id);
    static const std::string& GetCollectionDesc(std::string_view id);
    // Metagame.json
    static const std::string& GetMetagame(std::string_view id);
    // Tutorial.json
    static const std::string& GetTutorial(std::string_view id);
    // CityQuestItems.json, whose ids are the items' numbers
    static const std::string& GetCityQuestItem(int id);
    // CityQuests.json
    static const std::string& GetCityQuest(std::string_view id);
    // MostWanted.json
    static const std::string& GetMostWantedName(std::string_view id);
    static const std::string& GetMostWantedDescription(std::string_view id);
    // Event.json
    static const std::string& GetEvent(std::string_view id);
    // Settings.json
    static const std::string& GetSettings(std::string_view id);
};
}
