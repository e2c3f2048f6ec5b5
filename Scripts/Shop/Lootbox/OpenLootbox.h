// A lootbox that has been rolled, with what the player has yet to take out of it. The reveal panel takes one element a
// tap; the store, and a quit in mid-reveal, take all that is left.
#pragma once

#include "Scripts/Features/Customization/CustomizationData.h"
#include "Scripts/Shop/Lootbox/LootboxConfig.h"

#include <optional>
#include <set>

namespace Lanternfold
{
// In the order in which a tap anywhere takes them.
enum class LootboxElement
{
    Diamonds,
    Coins,
    Hints,
    Energy,
    Food,
    CollectionCard,
    CustomizationCard
};

class OpenLootbox
{
public:
    // Rolls the contents and draws the collectible: a missing card when the roll prefers one or no room object is to be
    // had, otherwise a room object, otherwise nothing.
    explicit OpenLootbox(const LootboxConfig& config);

    const LootboxConfigInstance& Contents() const { return _Contents; }
    const std::optional<std::string>& CollectionCardID() const { return _CollectionCardID; }
    const std::optional<CustomizationPair>& RoomObject() const { return _RoomObject; }

    const std::set<LootboxElement>& Pending() const { return _Pending; }
    // How many the roll gave, taken or not.
    int AmountOf(LootboxElement element) const;

    // Grants the element. False, granting nothing, when the box does not hold it or no longer does.
    bool Take(LootboxElement element);
    void TakeAll();

private:
    void DrawCollectible();
    void Grant(LootboxElement element) const;

    LootboxConfigInstance _Contents;
    std::optional<std::string> _CollectionCardID;
    std::optional<CustomizationPair> _RoomObject;
    std::set<LootboxElement> _Pending;
};
}
