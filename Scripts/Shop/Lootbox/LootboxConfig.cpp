/*
 * Rolls a lootbox: the amounts are copied from the config, while the card and the foods are drawn
 * anew on each call.
 */
#include "Scripts/Shop/Lootbox/LootboxConfig.h"

#include "Engine/Core/Random.h"
#include "Scripts/App/Containers/Lookup.h"

namespace Lanternfold
{
LootboxConfigInstance LootboxConfig::GetInstance() const
{
    return {.ID = Name,
            .Coins = Coins,
            .Diamonds = Diamonds,
            .CollectionCard = Random::Value() <= CollectionCardProbability,
            .Energy = Energy,
            .Foods = GetFood(),
            .Hits = Hints};
}

std::vector<std::string> LootboxConfig::GetFood() const
{
    std::vector<std::string> drawn;
    // Each draw is independent, so a food can come twice. Foods needs an entry whenever FoodCount
    // is above zero.
    while (CountOf(drawn) < FoodCount)
        drawn.push_back(Foods.at(Random::Range(0, CountOf(Foods))));
    return drawn;
}

int LootboxConfig::GetResourceCount() const
{
    const int amounts[] = {Energy, Diamonds, Coins, Hints, FoodCount};
    // Three foods and 500 coins count as 2.
    return static_cast<int>(std::ranges::count_if(amounts, [](int amount) { return amount > 0; }));
}
}
