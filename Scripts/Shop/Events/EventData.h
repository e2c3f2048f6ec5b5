// The player's progress in the event that is on. The event's screens move the phase; the clock only counts.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Serialization/Fields.h"

namespace Lanternfold
{
struct EventConfig;
struct EventMinigameConfig;

// Where the player stands in an event. BuyMinigame to MinigameTask repeat for each step.
enum class EventPhase
{
    Initial,
    About,
    Buy,
    BuyMinigame,
    MoveToMinigame,
    AboutMinigame,
    MinigameTask,
    BuyFinal,
    MoveToFinal,
    FinalAward,
    AboutFinal,
    Final,
    FinalPopup,
    MostWanted,
    Completed
};
BOOST_DESCRIBE_ENUM(EventPhase, Initial, About, Buy, BuyMinigame, MoveToMinigame, AboutMinigame, MinigameTask, BuyFinal,
                    MoveToFinal, FinalAward, AboutFinal, Final, FinalPopup, MostWanted, Completed)

struct EventData
{
    int EventIndex = 0;
    EventPhase Phase = EventPhase::Initial;
    int MinigameIndex = 0;          // the next step, and so the number of steps won
    float Timer = 0;                // left of the current walk
    bool MinigameCompleted = false; // a step's award is still to be handed out
    Event<> UpdatedEvent;

    void Reset();

    const EventConfig& GetEventConfig() const;
    const EventMinigameConfig& GetMinigameConfig() const { return GetMinigameConfig(MinigameIndex); }
    const EventMinigameConfig& GetMinigameConfig(int index) const;

    // The step's minigame was won or skipped.
    void CompleteMinigame();
    void Update(float seconds);
};
BOOST_DESCRIBE_STRUCT(EventData, (), (EventIndex, Phase, MinigameIndex, Timer, MinigameCompleted))
}
