// The case file of the serial criminal. The story hands out clues and victims' photos; the player researches the clues
// for coins, and the last episode opens only when all are done.
#pragma once

#include "Engine/Serialization/Fields.h"

namespace Lanternfold
{
struct JackData
{
    int NotificationVictimCount = 0;
    int NotificationSuspectCount = 0;
    int TotalClues = 0;
    int ResearchedClues = 0;
    int Photos = 0;
    int ProfileRecords = 0; // unused, but part of the save
    bool Completed = false;
    int ShownSuspectsIndex = 0;

    void Reset() { *this = {}; }
    int NotificationCount() const;

    // The counts only ever grow.
    void Setup(int clues, int photos);
    void Setup(int photos);

    void MakeResearch();

    // The first clue is always affordable, or the tutorial would trap a player without coins.
    bool CanAffordNextClue() const;
    // The whole transaction: pays, researches, opens the last episode after the last clue, and saves.
    // False, changing nothing, when no clue is waiting or the coins are short.
    bool ResearchNextClue();
};
BOOST_DESCRIBE_STRUCT(JackData, (),
                      (NotificationVictimCount, NotificationSuspectCount, TotalClues, ResearchedClues, Photos,
                       ProfileRecords, Completed, ShownSuspectsIndex))
}
