// The card of the month's fastest detective.
#pragma once

#include "Scripts/Services/Leaderboard/UIPlayerPortrait.h"

namespace Lanternfold
{
struct LeaderboardEntryDTO;

class UIMonthLeaderPanel : public Component
{
public:
    bool TimeWithMS = false;
    Ref<UIPlayerPortrait> Portrait;
    Ref<Label> Name;
    Ref<Label> Time;

    // The look of waiting for an answer.
    void Setup();
    void SetupEmpty();
    // The picture follows through SetupAvatar.
    void SetupPlayer(const LeaderboardEntryDTO& entry);
    void SetupAvatar(const Sprite& picture) { Portrait->SetupAvatar(picture); }
};
}
