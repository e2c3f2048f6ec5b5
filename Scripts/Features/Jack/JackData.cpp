/*
 * Keeps the counts of the case file and carries out the research of the next clue. ResearchedClues
 * doubles as the index of the clue that comes next, so clues are researched strictly in the
 * config's order.
 */
#include "Scripts/Features/Jack/JackData.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
int JackData::NotificationCount() const
{
    // With 5 clues, 3 of them researched, 1 victim notice and 2 suspect notices, this gives 2 + 1
    // + 2 = 5.
    return TotalClues - ResearchedClues + NotificationVictimCount + NotificationSuspectCount;
}

void JackData::Setup(int clues, int photos)
{
    if (clues < TotalClues)
        Log::Error("Wrong number of clues {0}:{1}", TotalClues, clues);
    else
        TotalClues = clues;
    Setup(photos);
}

void JackData::Setup(int photos)
{
    if (photos < Photos)
    {
        Log::Error("Wrong number of photoes {0}:{1}", Photos, photos);
        return;
    }
    // Set rather than added to, so repeated calls leave a single notice.
    NotificationVictimCount = 1;
    Photos = photos;
}

void JackData::MakeResearch()
{
    ++ResearchedClues;
    Profile::AchievementsData().Give(AchievementType::InvestigateJackClues, 1);
}

bool JackData::CanAffordNextClue() const
{
    const auto& clues = DataBase::MetagameConfig().JackConfig.Records;
    return IsIndexOf(clues, ResearchedClues) &&
           (ResearchedClues == 0 || Profile::Coins() >= clues[ResearchedClues].ResearchCost);
}

bool JackData::ResearchNextClue()
{
    if (ResearchedClues >= TotalClues || !CanAffordNextClue())
        return false;

    const auto& clues = DataBase::MetagameConfig().JackConfig.Records;
    // Taken before MakeResearch moves the index on to the following clue.
    const JackConfigRecord& clue = clues[ResearchedClues];
    CustomAnalytics::Log(CustomAnalytics::JackClueResearched, CustomAnalytics::JackClue, clue.ID);
    MakeResearch();
    // The first clue may cost more than the player has. With 30 coins and a cost of 100, the clamp
    // takes 30 and leaves 0 rather than a debt.
    Profile::ChangeCoins(-std::clamp(Profile::Coins(), 0, clue.ResearchCost), CustomAnalytics::ClueResearch, clue.ID);
    ++NotificationSuspectCount;
    if (ResearchedClues == CountOf(clues))
    {
        // The last clue of the config also brings out all the victims' photos and their notice.
        Setup(JackConfig::VictimCount);
        Profile::UnlockEpisode(true);
    }
    Profile::Save(true);
    return true;
}
}
