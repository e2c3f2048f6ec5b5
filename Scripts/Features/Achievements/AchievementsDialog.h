// The list of all achievements, opened from the map. It is the only place where their diamonds are collected.
#pragma once

#include "Engine/UI/ScrollView.h"
#include "Scripts/Features/Achievements/AchievementConfig.h"
#include "Scripts/Features/Achievements/UIAchievementPanel.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"
#include "Scripts/UI/Rewards/UIAward.h"

namespace Lanternfold
{
class AchievementsDialog : public Singleton<AchievementsDialog, DialogAnimated>
{
public:
    Ref<ScrollView> Scroll;
    Ref<UIProgressBar> Progress;
    Template<UIAward> UIAwardTemplate;
    // By AchievementType.
    std::vector<Ref<UIAchievementPanel>> Panels;

    void Show() override;
    void CloseDialog() override;
    Ref<UIAward> SpawnAward(Vec2 worldPosition) { return UIAward::Create(UIAwardTemplate, worldPosition, Owner()); }
    // The map's button is marked while there are diamonds to collect.
    static void UpdateMapBadge();

    // For developers.
    void IncrementAchievement(AchievementType type);
    void ResetAchievement(AchievementType type);
    void UpdateAchievement(AchievementType type);

private:
    void SetupProgress();
    void SetupScroll();
};
}
