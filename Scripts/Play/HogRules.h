// The rules that every search shares: how combos grow and fade, and how far the picture zooms.
#pragma once

#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Data/Config/DataBase.h"

namespace Lanternfold
{
struct HogRules
{
    static constexpr bool DecreaseBonus = true; // an idle combo loses one step at a time, not all at once
    static constexpr bool ResetBonusIfMiss = true;
    static constexpr int MaxStraightItems = 12;
    static constexpr bool UseZoom = true;
    static constexpr float InverseMaxZoom = 0.5f;

    static inline int MaxBonus = 1;
    static inline std::vector<float> BonusCooldown;

    // Takes the combo table from the configuration; a play keeps it even if the remote settings change meanwhile.
    static void Initialize()
    {
        BonusCooldown = DataBase::MetagameConfig().BonusCooldown;
        MaxBonus = CountOf(BonusCooldown) + 1;
    }
};
}
