// How far the player has restored the headquarters. Every object standing in a room makes energy come back faster.
#pragma once

#include "Scripts/Features/Customization/CustomizationConfig.h"

#include <string>

namespace Lanternfold
{
// Points at one object of one room.
struct CustomizationPair
{
    CustomizationName Name = CustomizationName::KateOffice;
    int Index = 0; // the group's position
    int ItemID = 0;

    std::string ToString() const;
    bool operator==(const CustomizationPair&) const = default;
};

// What the player has done at one spot of a room.
struct CustomizationGroupData
{
    int GroupID = 0;
    bool Fixed = false;                   // cleaned or repaired, or never needed it
    int ObjectID = 0;                     // the object standing there, 0 for none
    std::vector<int> ObjectIDs;           // bought
    std::vector<int> AvailablePremiumIDs; // unlocked, not bought yet

    static CustomizationGroupData Untouched(const CustomizationGroupConfig& config);
};
BOOST_DESCRIBE_STRUCT(CustomizationGroupData, (), (GroupID, Fixed, ObjectID, ObjectIDs, AvailablePremiumIDs))

struct CustomizationLocationData
{
    CustomizationName Name = CustomizationName::KateOffice;
    std::vector<CustomizationGroupData> Groups;
    int NotificationCount = 0; // actions still to do

    CustomizationGroupData* GetGroup(int groupID);
    // Actions done.
    int GetTotalActions() const;
    void UpdateNotificationCounters();
};
BOOST_DESCRIBE_STRUCT(CustomizationLocationData, (), (Name, Groups, NotificationCount))

struct CustomizationData
{
    CustomizationName Active = CustomizationName::KateOffice;
    std::vector<CustomizationLocationData> Locations;
    float DecreaseTime = 0; // seconds taken off a full refill

    void Reset();

    CustomizationLocationData& ActiveLocation() { return GetLocation(Active); }
    CustomizationLocationData& GetLocation(CustomizationName name) { return Locations.at(static_cast<int>(name)); }

    void UpdateNotificationCounters();
    int GetTotalNotificationCount() const;

    // Sums the bonus anew and sets the player's energy recovery time from it.
    void UpdateDecreaseTime();

    // The premium objects a lootbox may unlock: only those of spots the player has reached.
    std::vector<CustomizationPair> GetAvailablePremiumItems() const;
    void UnlockPremiumItem(const CustomizationPair& pair);
};
BOOST_DESCRIBE_STRUCT(CustomizationData, (), (Active, Locations, DecreaseTime))
}
