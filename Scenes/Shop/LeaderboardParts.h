// The rows and the card that the leaderboard shares with the daily challenge's windows.
#pragma once

#include "Scenes/Kit/Kit.h"
#include "Scripts/Services/Leaderboard/UILeaderboardPanel.h"
#include "Scripts/Services/Leaderboard/UIMonthLeaderPanel.h"

namespace Lanternfold
{
inline const Vec2 LeaderboardRowSize{700, 84};

Kit::Piece<UILeaderboardPanel> LeaderboardRow(Node parent);
Kit::Piece<UILeaderboardPanel> OwnLeaderboardRow(Node parent);
// 230 by 290.
Kit::Piece<UIMonthLeaderPanel> MonthLeaderCard(Node parent);
}
