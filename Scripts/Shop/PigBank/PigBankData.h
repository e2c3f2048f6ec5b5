// The pig bank gathers diamonds with every won play. Once it is full the player can buy its contents, which starts it
// over, or break it for a few, which ends it for good.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Serialization/Fields.h"

namespace Lanternfold
{
enum class PigBankState
{
    NotShown,
    Collect,
    Timer,
    Broken
};
BOOST_DESCRIBE_ENUM(PigBankState, NotShown, Collect, Timer, Broken)

struct PigBankData
{
    PigBankState State = PigBankState::NotShown;
    int Diamonds = 0;
    float Timer = 0;           // left to buy the full bank
    bool Notification = false; // unused, but part of the save
    Event<float> TimerUpdatedEvent;

    // A play was won. Returns the diamonds that went in: none unless the bank is collecting.
    int AddWin();
    // Grants the paid-for contents.
    void Buy();
    void Break();
    void Update(float seconds);
};
BOOST_DESCRIBE_STRUCT(PigBankData, (), (State, Diamonds, Timer, Notification))
}
