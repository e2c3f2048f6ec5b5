/*
 * Looks up the current step in the config, moves on after a minigame and counts the walk down. The
 * at calls throw on an index out of range, as MinigameIndex is once all steps are won.
 */
#include "Scripts/Shop/Events/EventData.h"

#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Data/Config/DataBase.h"

namespace Lanternfold
{
void EventData::Reset()
{
    *this = EventData();
}

const EventConfig& EventData::GetEventConfig() const
{
    return DataBase::MetagameConfig().EventConfigs.at(EventIndex);
}

const EventMinigameConfig& EventData::GetMinigameConfig(int index) const
{
    return GetEventConfig().MinigameConfigs.at(index);
}

void EventData::CompleteMinigame()
{
    ++MinigameIndex;
    MinigameCompleted = true;
    Phase = MinigameIndex < CountOf(GetEventConfig().MinigameConfigs) ? EventPhase::BuyMinigame : EventPhase::BuyFinal;
}

void EventData::Update(float seconds)
{
    if (Phase == EventPhase::Completed || Timer <= 0)
        return;
    // Ends at exactly 0, and that last tick still raises the event, so a listener can test for 0.
    Timer = std::max(Timer - seconds, 0.0f);
    UpdatedEvent.Raise();
}
}
