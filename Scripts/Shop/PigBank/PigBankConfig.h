// How the pig bank fills and what it pays.
#pragma once

#include "Engine/Serialization/Fields.h"

namespace Lanternfold
{
struct PigBankConfig
{
    int PlayerLevelOffer = 5;
    int MaxDiamonds = 200;
    int GemsForWin = 25;
    int BrokeTimer = 86400; // seconds in which a full bank can be bought
    int FreeGems = 10;      // for breaking it instead
};
BOOST_DESCRIBE_STRUCT(PigBankConfig, (), (PlayerLevelOffer, MaxDiamonds, GemsForWin, BrokeTimer, FreeGems))
}
