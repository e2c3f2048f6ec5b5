// The end of a won run: the prize, the day's three best and the player's own row. A signed-in player's time is posted
// first. Whatever the services do, the prize can be taken.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"

namespace Lanternfold
{
class UILeaderboardPanel;
struct LeaderboardDTO;

class ResultDailyChallengeDialog : public Singleton<ResultDailyChallengeDialog, DialogAnimated>
{
public:
    static constexpr const char* AwardSeparator = "    ";

    Ref<Label> AwardCaption;
    std::vector<Ref<UILeaderboardPanel>> Panels;
    Ref<UILeaderboardPanel> CurrentPlayer;
    Node ReplayButton;
    Ref<Label> ErrorText;

    void Show() override;

    void OnOk();
    void OnReplay();

private:
    void OnDestroyed() override;

    static std::string AwardLine();
    void SubmitPlayer();
    void StopListeningToUserService();
    void PostTime();
    void LoadLeaderboard();
    void RequestTop();
    void SuccessCallback(const LeaderboardDTO& list);
    void ShowError(std::string_view step, const std::string& error);

    // Where the player's row belongs when the list is there.
    Vec2 _OwnRowPosition{0};
};
}
