// The games service's sign-in, achievements and leaderboard. While nobody is signed in, reports go nowhere and
// GetAchievements never answers.
#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/GamesService.h"

namespace Lanternfold
{
enum class AchievementType;

class GooglePlayGamesManager : public Singleton<GooglePlayGamesManager>
{
public:
    static std::string DailyChallengeLeaderboardID();

    void Login(Callback<bool, const std::string&> callback);
    void Logout();
    bool IsLoggedIn() const;
    std::string Token() const;

    void UnlockAchievement(AchievementType type);
    void UnlockAchievement(const std::string& achievementId);
    void IncrementAchievement(const std::string& achievementId, int steps);
    void GetAchievements(Callback<const std::vector<GamesService::Achievement>&> callback);
    void ReportScore(const std::string& leaderboardId, std::int64_t score);

protected:
    void OnCreated() override;
};
}
