/*
 * Keeps the live coin bonuses and the item cost, and works out the bonus for a play.
 */
#include "Scripts/Features/Reputation/ReputationConfig.h"

#include "Platform/RemoteSettings.h"

#include <cmath>

namespace Lanternfold
{
void ReputationConfig::Initialize()
{
    // CoinBonus is empty until this runs, and GetCoinBonus needs an entry for the mood.
    CoinBonus = DefaultCoinBonus;
    InventoryItemGemCost = DefaultInventoryItemGemCost;
}

void ReputationConfig::RemoteSettings_Updated(const RemoteSettings& remote)
{
    static constexpr const char* Keys[MoodCount] = {"reputation_bonus_sad", "reputation_bonus_trust",
                                                    "reputation_bonus_joy"};
    for (int mood = 0; mood < MoodCount; ++mood)
        CoinBonus.at(mood) = remote.GetFloat(Keys[mood], DefaultCoinBonus.at(mood));
    InventoryItemGemCost = remote.GetInt("inventory_item_cost", DefaultInventoryItemGemCost);
}

int ReputationConfig::GetCoinBonus(int coins, int reputationIndex) const
{
    // Floor rounds losses away from zero: for 25 coins, 10 percent gives 2 and -10 percent gives
    // -3.
    return static_cast<int>(std::floor(CoinBonus.at(reputationIndex) * static_cast<float>(coins) / 100));
}
}
