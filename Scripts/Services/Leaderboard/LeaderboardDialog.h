// The daily challenge's hundred best of the day, the week or the month, with the player's own row and the month's
// leader. It is opened from the challenge's window and goes back to it.
#pragma once

#include "Engine/Text/Label.h"
#include "Engine/UI/ScrollView.h"
#include "Scripts/Services/Web/LeaderboardDTO.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class UILeaderboardPanel;
class UIMonthLeaderPanel;

class LeaderboardDialog : public Singleton<LeaderboardDialog, Dialog>
{
public:
    Ref<UIMonthLeaderPanel> MonthLeader;
    Ref<Label> RangeCaption;
    Ref<Label> ErrorCaption;
    Ref<ScrollView> Scroll;
    Template<UILeaderboardPanel> RowTemplate;
    Ref<UILeaderboardPanel> CurrentPlayer;

    void Show() override;
    void CloseDialog() override;
    // Empties the window and asks for the range's list.
    void Setup();

    void OnPrevRange() { TurnRange(-1); }
    void OnNextRange() { TurnRange(1); }

private:
    void OnDestroyed() override;

    void TurnRange(int steps);
    void ShowList(bool shown);
    void SetupMonthLeader();
    void RequestTop();
    void SuccessCallback(const LeaderboardDTO& answer);
    void ErrorCallback(const std::string& error);
    void AvatarCallback(const std::string& playerID, const Sprite& picture);
    void ReturnToChallenge();

    // Made as they are needed.
    std::vector<Ref<UILeaderboardPanel>> _Panels;
    LeaderboardRangeName _Range = LeaderboardRangeName::DAY;
};
}
