// Counts the player's deeds. Each level reached is announced, saved and owes the player diamonds; the first level of
// each achievement is mirrored to the games service.
#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/App/Containers/Pairs.h"
#include "Scripts/Features/Achievements/AchievementConfig.h"

namespace Lanternfold
{
// The player's progress in one achievement.
struct AchievementData
{
    Lanternfold::AchievementType AchievementType = Lanternfold::AchievementType::FindItem;
    int Amount = 0;
    int Level = 0; // levels reached
    int Taken = 0; // levels whose diamonds were collected

    const AchievementConfig& Config() const;
    void Reset() { Amount = Level = Taken = 0; }
};
BOOST_DESCRIBE_STRUCT(AchievementData, (), (AchievementType, Amount, Level, Taken))

struct AchievementsData
{
    std::vector<AchievementData> Achievements;
    std::vector<StringFloatPair> SecretSearchEpisodes; // episode id, when it was last played
    float ScrollPosition = 1;
    std::vector<IntFloatPair> SecretFindItems;                  // items of a play, when it ended
    float PlayEveryDay = 0;                                     // seconds
    Event<AchievementType, int, int> AchievementCompletedEvent; // type, level reached, its diamonds

    void Reset();

    AchievementData& Get(AchievementType type) { return Achievements.at(static_cast<int>(type)); }

    // Adds to a three-level achievement.
    void Give(AchievementType type, int amount);
    // Completes RevealJack.
    void GiveOneLevel(AchievementType type);
    // Reports a result to a secret achievement, which judges it by its own rule.
    void GiveSecret(AchievementType type, int amount);
    void GiveSecret(AchievementType type, const std::string& episodeID);
    // Counts time away towards PlayEveryDay; more than a day away breaks the run.
    void Update(float elapsedTime);

    int GetCompletedCount() const;
    // The first achievement with diamonds to collect, or -1.
    int GetFirstNotTakenIndex() const;

    // Sends the games service what it missed while the player was signed out.
    void UpdateGooglePlayAchievements();
    // The steps that bring the service's count of an incremental achievement up to the player's.
    static int GetMissingSteps(const AchievementData& achievement, double servicePercent);

private:
    bool IsSecretReached(AchievementData& achievement, int amount);
    void Complete(AchievementData& achievement, int level);
};
BOOST_DESCRIBE_STRUCT(AchievementsData, (),
                      (Achievements, SecretSearchEpisodes, ScrollPosition, SecretFindItems, PlayEveryDay))
}
