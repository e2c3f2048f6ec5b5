/*
 * Shows the wheel's button from tutorial step 30, or earlier when the tutorial itself asks.
 */
#include "Scripts/Shop/Wheel/UIDailyRewardButton.h"

#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
void UIDailyRewardButton::Setup(bool tutorial)
{
    constexpr int WheelTutorialStep = 30;
    ProfileData& data = Profile::Data();
    Owner()->SetActive(tutorial || data.Tutorial >= WheelTutorialStep);
    if (!Owner()->IsActiveSelf())
        return;

    // Must come before the lines below, which read DailyRewardPlayed. A hidden button never gets
    // this far.
    if (tutorial)
        data.GiveDailyReward();
    else
        data.UpdateDailyReward();
    Arrow->SetActive(!tutorial && !data.DailyRewardPlayed);
    Silver->SetActive(!data.DailyRewardPlayed);
    Gold->SetActive(data.DailyRewardPlayed);
}
}
