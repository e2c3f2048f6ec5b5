// A kind of lootbox: fixed amounts, some foods drawn at random, and one collectible.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>
#include <vector>

namespace Lanternfold
{
// One roll of a lootbox.
struct LootboxConfigInstance
{
    std::string ID;
    int Coins = 0;
    int Diamonds = 0;
    bool CollectionCard = false; // a trading card is preferred to a room object
    int Energy = 0;
    std::vector<std::string> Foods;
    int Hits = 0; // hints
};

struct LootboxConfig
{
    std::string Name;
    int Coins = 0;
    int Diamonds = 0;
    int Energy = 0;
    int Hints = 0;
    float CollectionCardProbability = 0;
    int FoodCount = 0;
    std::vector<std::string> Foods; // list a food twice to make it likelier

    LootboxConfigInstance GetInstance() const;
    std::vector<std::string> GetFood() const;
    // How many kinds of resource it holds.
    int GetResourceCount() const;
};
BOOST_DESCRIBE_STRUCT(LootboxConfig, (),
                      (Name, Coins, Diamonds, Energy, Hints, CollectionCardProbability, FoodCount, Foods))
}
