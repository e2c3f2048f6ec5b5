// The daily challenge's window over the map: today's five stages, the prize, the price of a run and the month's
// leader. Its two play buttons pay for a run and start it.
#pragma once

#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"

namespace Lanternfold
{
class UILocationPreview;
class UIMonthLeaderPanel;
struct LeaderboardDTO;

class DailyChallengeDialog : public Singleton<DailyChallengeDialog, DialogAnimated>
{
public:
    Ref<Label> Description;
    Node PanelExperience;
    Ref<Label> Experience;
    Node PanelBadges;
    Ref<Label> Badges;
    Node PanelCoins;
    Ref<Label> Coins;
    Ref<Button> PlayEnergyButton;
    Ref<Label> PlayEnergyCaption;
    Ref<Button> PlayGemButton;
    Ref<Label> PlayGemCaption;
    Node TimerPanel;
    Ref<Label> Timer;
    std::vector<Ref<UILocationPreview>> LocationPreviews;
    Ref<UIMonthLeaderPanel> MonthLeader;

    void Show() override;
    void CloseDialog() override;

    void OnPlayEnergy();
    void OnPlayGem();
    void OnLeaderboard();

private:
    void OnDisabled() override { Unsubscribe(); }

    void Setup();
    void SetupButtons();
    void SetupAward();
    void RefreshTimer();
    void RequestMonthLeader();
    void MonthListHandler(const LeaderboardDTO& list);
    void Unsubscribe();
    Routine Launch();

    bool _Subscribed = false;
};
}
