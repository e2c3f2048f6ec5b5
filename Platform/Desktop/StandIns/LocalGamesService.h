// The desktop's games service: a local sign-in, with each account's achievements and scores in the settings store.
// Content/Config/LocalGamesService.json says how many steps complete each achievement that counts them.
#pragma once

#include "Platform/Desktop/StandIns/LocalSignIn.h"
#include "Platform/GamesService.h"

namespace Lanternfold
{
class LocalGamesService : public GamesService
{
public:
    void Initialize() override { _Initialized = true; }

    void SignIn(Callback<bool, const std::string&> answered) override;
    void SignOut() override { _SignIn.SignOut(); }
    bool IsSignedIn() const override { return _Initialized && _SignIn.Account(); }
    std::string IdToken() const override { return IsSignedIn() ? _SignIn.Token() : ""; }
    std::string DisplayName() const override { return IsSignedIn() ? _SignIn.Account()->Name : ""; }
    std::string PictureUrl() const override;

    void Unlock(const std::string& achievementID) override;
    void Increment(const std::string& achievementID, int steps) override;
    void LoadAchievements(Callback<const std::vector<Achievement>&> loaded) override;
    void ReportScore(const std::string& leaderboardID, std::int64_t score, Callback<bool> answered) override;

    void ShowAchievements() override;
    void ShowLeaderboards() override;

private:
    std::string RecordKey() const;
    std::vector<Achievement> Achievements() const;

    LocalSignIn _SignIn{"GamesService"};
    bool _Initialized = false;
};
}
