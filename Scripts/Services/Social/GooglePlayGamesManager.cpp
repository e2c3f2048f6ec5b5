/*
 * Passes sign-in, achievements and scores on to the platform's games service. Unlocking by type
 * looks up the service's id through GPSAchievement and then uses the overload that takes an id.
 * What is reported while nobody is signed in is not kept for later.
 */
#include "Scripts/Services/Social/GooglePlayGamesManager.h"

#include "Engine/Core/Log.h"
#include "Platform/Deployment.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Services/Social/GPSAchievement.h"

namespace Lanternfold
{
std::string GooglePlayGamesManager::DailyChallengeLeaderboardID()
{
    return Deployment::Current().Get("GamesService.DailyChallengeLeaderboard");
}

void GooglePlayGamesManager::OnCreated()
{
    // The service is not initialized in a build for the Amazon store.
    if (!Globals::AmazonStore)
        GamesService::Current().Initialize();
}

void GooglePlayGamesManager::Login(Callback<bool, const std::string&> callback)
{
    Log::Info("GoogleService::Login");
    GamesService::Current().SignIn(std::move(callback));
}

void GooglePlayGamesManager::Logout()
{
    GamesService::Current().SignOut();
}

bool GooglePlayGamesManager::IsLoggedIn() const
{
    return GamesService::Current().IsSignedIn();
}

std::string GooglePlayGamesManager::Token() const
{
    return GamesService::Current().IdToken();
}

void GooglePlayGamesManager::UnlockAchievement(AchievementType type)
{
    // Nothing is unlocked for a type that Convert does not know or one whose id is empty in the
    // settings.
    if (const auto descriptor = GPSAchievement::Convert(type); descriptor && !descriptor->Id.empty())
        UnlockAchievement(descriptor->Id);
}

void GooglePlayGamesManager::UnlockAchievement(const std::string& achievementId)
{
    if (IsLoggedIn())
        GamesService::Current().Unlock(achievementId);
}

void GooglePlayGamesManager::IncrementAchievement(const std::string& achievementId, int steps)
{
    // The steps go out as given, so GPSAchievement's Increment has to be applied by the caller.
    if (IsLoggedIn())
        GamesService::Current().Increment(achievementId, steps);
}

void GooglePlayGamesManager::GetAchievements(Callback<const std::vector<GamesService::Achievement>&> callback)
{
    if (IsLoggedIn())
        GamesService::Current().LoadAchievements(std::move(callback));
}

void GooglePlayGamesManager::ReportScore(const std::string& leaderboardId, std::int64_t score)
{
    // The id and score are captured by value, since the answer may come after this call has
    // returned. It is only logged, and a failed report is not repeated.
    if (IsLoggedIn())
        GamesService::Current().ReportScore(leaderboardId, score, [leaderboardId, score](bool success) {
            Log::Info("Report score {0} for {1} result: {2}", score, leaderboardId, success);
        });
}
}
