/*
 * Fills the month leader's card, with name, level and time taken from the entry and the picture
 * coming separately.
 */
#include "Scripts/Services/Leaderboard/UIMonthLeaderPanel.h"

#include "Scripts/Services/Web/LeaderboardDTO.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeConfig.h"

namespace Lanternfold
{
void UIMonthLeaderPanel::Setup()
{
    SetupEmpty();
    // Has to follow SetupEmpty, whose SetupAvatar call turns the spinner off and the picture's
    // tint back to white.
    Portrait->AwaitAvatar();
}

void UIMonthLeaderPanel::SetupEmpty()
{
    Portrait->SetupNobody();
    Portrait->SetupAvatar({});
    Name->SetText("");
    Time->SetText(DailyChallengeConfig::NoTime);
}

void UIMonthLeaderPanel::SetupPlayer(const LeaderboardEntryDTO& entry)
{
    const UserDTO user = entry.user.value_or(UserDTO());
    Portrait->SetupPlayer(user.level, user.subscriptionVIP);
    Name->SetText(user.Name());
    Time->SetText(DailyChallengeConfig::ScoreToTime(float(entry.score), TimeWithMS));
    // No picture is going to be reported for a guest.
    if (user.id.empty())
        SetupAvatar({});
}
}
