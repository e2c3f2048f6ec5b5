// A developer scene for trying the games service by hand. It signs in as it starts.
#pragma once

#include "Engine/Text/Label.h"

namespace Lanternfold
{
class GooglePlayServicesTest : public Component
{
public:
    Ref<Label> StepsText;
    Ref<Label> LeaderboardText;

    void UpdateLeaderboard();
    void UpdateAchievement();
    // Unlocks them all.
    void UnlockAchievement();
    void ShowLeaderboard();
    void ShowAchievements();
    void SyncAchievements();

protected:
    void OnStarted() override;

private:
    int _Steps = 0;
};
}
