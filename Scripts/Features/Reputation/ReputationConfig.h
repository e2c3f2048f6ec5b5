// The agency's reputation falls while the player is idle and rises with each city quest. The city's mood (sad, trust
// or joy) adds to or takes from the coins of every play.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <vector>

namespace Lanternfold
{
class RemoteSettings;

struct ReputationConfig
{
    static constexpr int MoodCount = 3;

    float DefaultReputation = 0;
    float SuccessQuestPercent = 0;
    float IdlePercent = 0; // lost in each IdleTime
    float IdleTime = 0;
    int DefaultInventoryItemGemCost = 0;
    std::vector<float> DefaultCoinBonus; // percent, for each mood

    // Live values: the defaults, unless the remote settings say otherwise.
    int InventoryItemGemCost = 0;
    std::vector<float> CoinBonus;

    void Initialize();
    void RemoteSettings_Updated(const RemoteSettings& remote);

    // What the mood adds to a play's coins, rounded down; negative when the city is sad.
    int GetCoinBonus(int coins, int reputationIndex) const;
};
BOOST_DESCRIBE_STRUCT(ReputationConfig, (),
                      (DefaultReputation, SuccessQuestPercent, IdlePercent, IdleTime, DefaultInventoryItemGemCost,
                       DefaultCoinBonus))
}
