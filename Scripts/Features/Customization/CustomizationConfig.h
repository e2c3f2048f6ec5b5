// The four rooms of the headquarters: what there is to clean, repair and buy in each, and what it costs.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Serialization/Fields.h"

#include <vector>

namespace Lanternfold
{
// The rooms of the headquarters. The value is the room's position in the configuration and in the save.
enum class CustomizationName
{
    KateOffice,
    AlanOffice,
    JasonOffice,
    Garage,
    Count
};
BOOST_DESCRIBE_ENUM(CustomizationName, KateOffice, AlanOffice, JasonOffice, Garage, Count)

enum class CustomizationItemType
{
    Clean,
    Repair,
    Object
};
BOOST_DESCRIBE_ENUM(CustomizationItemType, Clean, Repair, Object)

// Something to pay for at one spot of a room: a cleaning, a repair or a piece of furniture.
struct CustomizationItemConfig
{
    CustomizationItemType ItemType = CustomizationItemType::Clean;
    int ObjectID = -1; // from 1 within a room; also names the object's layer and icon
    int CoinCost = 0;
    bool Premium = false;      // on sale only after a lootbox has unlocked it
    float DecreaseSeconds = 0; // taken off a full energy refill while the object stands in the room
};
BOOST_DESCRIBE_STRUCT(CustomizationItemConfig, (), (ItemType, ObjectID, CoinCost, Premium, DecreaseSeconds))

// One spot of a room: at most one cleaning or repair, then a choice of objects.
struct CustomizationGroupConfig
{
    int GroupID = 0;      // its position + 1
    int RequredLevel = 0; // the order in which spots are offered, not a player level
    Vec2 UIOffset{0, 0};
    std::vector<CustomizationItemConfig> Items;

    const CustomizationItemConfig* GetItem(int objectID) const;
    bool HasItem(int id) const;
    bool HasCleanRepairItem() const;
    const CustomizationItemConfig* GetCleanRepairItem() const;
    // The first object, or null.
    const CustomizationItemConfig* GetFirstItem() const;
    int GetItemObjectCount() const;
};
BOOST_DESCRIBE_STRUCT(CustomizationGroupConfig, (), (GroupID, RequredLevel, UIOffset, Items))

// One room.
struct CustomizationLocationConfig
{
    CustomizationName Name = CustomizationName::KateOffice;
    std::vector<CustomizationGroupConfig> Groups;

    const CustomizationGroupConfig* GetGroup(int groupID) const;
    // Fixing a spot and furnishing it count as one action each.
    int GetTotalActions() const;
};
BOOST_DESCRIBE_STRUCT(CustomizationLocationConfig, (), (Name, Groups))
}
