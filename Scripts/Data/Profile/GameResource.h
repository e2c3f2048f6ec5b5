// The kinds of thing that the game gives the player, and amounts of them.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>

namespace Lanternfold
{
// What a prize can be.
enum class GameResourceName
{
    None = -1,
    Coin,
    Diamond,
    Energy,
    Hint,
    Coffee,
    Donut,
    Burger,
    Badge,
    Ticket
};
BOOST_DESCRIBE_ENUM(GameResourceName, None, Coin, Diamond, Energy, Hint, Coffee, Donut, Burger, Badge, Ticket)

// What a bundle or a gift can hold: the prizes, with the same values, and three kinds more.
enum class GameResourceType
{
    None = -1,
    Coin,
    Diamond,
    Energy,
    Hint,
    Coffee,
    Donut,
    Burger,
    Badge,
    Ticket,
    Lootbox,
    Subscription,
    Reputation,
    Count
};
BOOST_DESCRIBE_ENUM(GameResourceType, None, Coin, Diamond, Energy, Hint, Coffee, Donut, Burger, Badge, Ticket, Lootbox,
                    Subscription, Reputation, Count)

struct GameResourceConfig
{
    GameResourceName Name = GameResourceName::Coin;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(GameResourceConfig, (), (Name, Count))

// One entry of a store bundle.
struct GameResourceTypeConfig
{
    GameResourceType Name = GameResourceType::Coin;
    int Count = 0;
    int BonusCount = 0;
    std::string ID; // which lootbox, for a Lootbox entry

    int TotalCount() const { return Count + BonusCount; }
};
BOOST_DESCRIBE_STRUCT(GameResourceTypeConfig, (), (Name, Count, BonusCount, ID))
}
