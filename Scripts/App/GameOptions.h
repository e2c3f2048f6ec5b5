// What the screen that starts a play hands over to the play scene. Each start overwrites it; nothing is saved.
#pragma once

#include "Engine/Serialization/Fields.h"

namespace Lanternfold
{
// Where a play was started from.
enum class PlayLocationType
{
    Scenario,
    Lobby,
    CityQuests,
    DailyChallenge,
    Event
};
BOOST_DESCRIBE_ENUM(PlayLocationType, Scenario, Lobby, CityQuests, DailyChallenge, Event)

struct GameOptions
{
    static inline int InventoryItemID = 0; // the quest item the play awards, -1 for none
    static inline int EnergyPlayCost = 0;
    static inline Lanternfold::PlayLocationType PlayLocationType = Lanternfold::PlayLocationType::Scenario;
    static inline int HintsForAdOffers = 0; // hint videos left in this play
    static inline bool DoubleAdCoins = false;

    static bool DailyChallenge() { return PlayLocationType == Lanternfold::PlayLocationType::DailyChallenge; }
};
}
