/*
 * Turns the game's achievement type into the games service's id and its way of counting.
 */
#include "Scripts/Services/Social/GPSAchievement.h"

#include "Platform/Deployment.h"
#include "Scripts/Features/Achievements/AchievementConfig.h"

namespace Lanternfold
{
std::optional<GPSAchievement> GPSAchievement::Convert(AchievementType type)
{
    using enum AchievementType;
    // The key ends in the enum value's name, so renaming a value also means renaming its key in
    // the deployment settings.
    const std::string id = Deployment::Current().Get("GamesService.Achievements." + EnumName(type));
    switch (type)
    {
    case FindItem:
    case OpenCollectionCard:
    case ReachPlayerLevel:
    case GetMaxBonus:
    case CompleteAchievements:
    case SpeedUpResearch:
    case CompleteMinigame:
    case CompleteEpisode:
    case UseFood:
    case InvestigateJackClues:
    case Helpers:
        return GPSAchievement{.Id = id};
    // These run into large numbers, so 3000 of the game's progress makes 3 steps.
    case SpendCoins:
    case Scoring:
        return GPSAchievement{.Id = id, .Increment = 1000};
    case RevealJack:
    case PlayEveryDay:
        return GPSAchievement{.Id = id, .Incremental = false};
    case SecretFastFind:
    case SecretScore:
    case SecretNoMistake:
    case SecretFindItems:
    case SecretSearchEpisodes:
    case SecretEnergy:
    case SecretStars:
        return GPSAchievement{.Id = id, .Incremental = false, .Secret = true};
    }
    // The switch has no default, so a compiler can warn about a type that was not added, and such
    // a type ends here.
    return std::nullopt;
}
}
