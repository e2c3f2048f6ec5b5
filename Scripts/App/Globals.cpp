/*
 * Puts the shared switches and the play options back to their defaults on a run reset, and
 * computes the game clock.
 */
#include "Scripts/App/Globals.h"

#include "Engine/Core/RunReset.h"
#include "Scripts/App/GameOptions.h"

namespace Lanternfold
{
namespace
{
// These values repeat the initialisers in the two headers; change both together.
const RunReset RestoreSwitches([] {
    Globals::AmazonStore = Globals::Test = Globals::NoVideo = Globals::WideScreen = false;
    Globals::AllowAds = true;
    Globals::ScreenAspect = 0;

    GameOptions::InventoryItemID = GameOptions::EnergyPlayCost = GameOptions::HintsForAdOffers = 0;
    GameOptions::PlayLocationType = PlayLocationType::Scenario;
    GameOptions::DoubleAdCoins = false;
});
}

double Globals::GetGlobalTime()
{
    // Computed once, at the first call. One day after InitialTime the result is 86400.
    static const double epoch = InitialTime.ToSeconds();
    return Clock::Current().Now() - epoch;
}
}
