// The device's games service: a sign-in, and the signed-in player's achievements and scores.
#pragma once

#include "Engine/Core/Callback.h"
#include "Platform/Service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lanternfold
{
class GamesService : public Service<GamesService>
{
public:
    struct Achievement
    {
        std::string ID;
        bool Completed = false;
        double PercentCompleted = 0;
    };

    // Sets the client up to ask for an ID token and the basic profile. Without it every sign-in fails.
    virtual void Initialize() = 0;

    // Answers with success, or with failure and its reason.
    virtual void SignIn(Callback<bool, const std::string&> answered) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    // These three are empty when there is none.
    virtual std::string IdToken() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual std::string PictureUrl() const = 0;

    virtual void Unlock(const std::string& achievementID) = 0;
    virtual void Increment(const std::string& achievementID, int steps) = 0;
    virtual void LoadAchievements(Callback<const std::vector<Achievement>&> loaded) = 0;
    virtual void ReportScore(const std::string& leaderboardID, std::int64_t score, Callback<bool> answered) = 0;

    // The service's own screens.
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};
}
