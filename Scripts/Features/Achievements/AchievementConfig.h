// What an achievement asks and pays, lowest level first.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>
#include <vector>

namespace Lanternfold
{
// The value is the achievement's position in the configuration and in the save.
enum class AchievementType
{
    FindItem,
    OpenCollectionCard,
    SpendCoins,
    ReachPlayerLevel,
    GetMaxBonus,
    CompleteAchievements,
    SpeedUpResearch,
    CompleteMinigame,
    CompleteEpisode,
    RevealJack,
    SecretFastFind,
    PlayEveryDay,
    UseFood,
    SecretScore,
    SecretNoMistake,
    SecretFindItems,
    InvestigateJackClues,
    SecretSearchEpisodes,
    SecretEnergy,
    Scoring,
    SecretStars,
    Helpers
};
BOOST_DESCRIBE_ENUM(AchievementType, FindItem, OpenCollectionCard, SpendCoins, ReachPlayerLevel, GetMaxBonus,
                    CompleteAchievements, SpeedUpResearch, CompleteMinigame, CompleteEpisode, RevealJack,
                    SecretFastFind, PlayEveryDay, UseFood, SecretScore, SecretNoMistake, SecretFindItems,
                    InvestigateJackClues, SecretSearchEpisodes, SecretEnergy, Scoring, SecretStars, Helpers)

inline constexpr int AchievementTypeCount = static_cast<int>(AchievementType::Helpers) + 1;

struct AchievementLevelConfig
{
    int Required = 0; // an upper bound for SecretFastFind (seconds) and SecretStars (minutes)
    int AwardDiamonds = 0;
};
BOOST_DESCRIBE_STRUCT(AchievementLevelConfig, (), (Required, AwardDiamonds))

struct AchievementConfig
{
    std::string AchievementID; // the key of its texts and the name of its icon
    Lanternfold::AchievementType AchievementType = Lanternfold::AchievementType::FindItem;
    bool Secret = false;
    std::vector<AchievementLevelConfig> Levels;
};
BOOST_DESCRIBE_STRUCT(AchievementConfig, (), (AchievementID, AchievementType, Secret, Levels))
}
