/*
 * Sends made-up scores and achievement steps to the games service at the press of a button.
 * OnStarted has to come first: it readies Profile, which SyncAchievements works from, and begins
 * the sign-in.
 */
#include "Scripts/Services/Console/GooglePlayServicesTest.h"

#include "Engine/Core/Numbers.h"
#include "Engine/Core/Random.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Social/GPSAchievement.h"
#include "Scripts/Services/Social/GooglePlayGamesManager.h"

namespace Lanternfold
{
void GooglePlayServicesTest::OnStarted()
{
    Profile::Initialize();
    // No callback is given, so nothing in this scene waits for the sign-in to end.
    GooglePlayGamesManager::Instance->Login(nullptr);
}

void GooglePlayServicesTest::UpdateLeaderboard()
{
    // A random value of 0.4567 becomes a score of 457.
    const int score = RoundToInt(Random::Value() * 1000);
    LeaderboardText->SetText(ToText(score));
    GooglePlayGamesManager::Instance->ReportScore(GooglePlayGamesManager::DailyChallengeLeaderboardID(), score);
}

void GooglePlayServicesTest::UpdateAchievement()
{
    // The label counts the presses in this scene, not the steps the service holds: the third press
    // shows 3 and still sends a single step.
    StepsText->SetText(ToText(++_Steps));
    GooglePlayGamesManager::Instance->IncrementAchievement(GPSAchievement::Convert(AchievementType::UseFood)->Id, 1);
}

void GooglePlayServicesTest::UnlockAchievement()
{
    for (const auto& type : EnumEntries<AchievementType>)
        GooglePlayGamesManager::Instance->UnlockAchievement(type.Value);
}

void GooglePlayServicesTest::ShowLeaderboard()
{
    GamesService::Current().ShowLeaderboards();
}

void GooglePlayServicesTest::ShowAchievements()
{
    GamesService::Current().ShowAchievements();
}

void GooglePlayServicesTest::SyncAchievements()
{
    Profile::AchievementsData().UpdateGooglePlayAchievements();
}
}
