/*
 * Keeps the player's progress in the rooms and derives from it the actions left, the energy bonus
 * and the premium objects that can still be unlocked. Saved rooms and groups are matched to the
 * config by position, so both must keep the same order. The notification counts and DecreaseTime
 * are stored results: a change to a spot does not show in them until their update methods run.
 */
#include "Scripts/Features/Customization/CustomizationData.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
namespace
{
bool IsOwnedOrUnlocked(const CustomizationGroupData& group, int objectID)
{
    return Contains(group.ObjectIDs, objectID) || Contains(group.AvailablePremiumIDs, objectID);
}
}

std::string CustomizationPair::ToString() const
{
    return Format("CustomizationPair: {0} | {1} | {2}", EnumName(Name), Index, ItemID);
}

CustomizationGroupData CustomizationGroupData::Untouched(const CustomizationGroupConfig& config)
{
    CustomizationGroupData group;
    group.GroupID = config.GroupID;
    // A spot with nothing to clean or repair starts out fixed, which opens it for its first object
    // at once.
    group.Fixed = !config.HasCleanRepairItem();
    return group;
}

CustomizationGroupData* CustomizationLocationData::GetGroup(int groupID)
{
    // IDs count from 1, so group 3 is looked for at index 2. The stored ID must agree as well, or
    // the lookup logs an error and returns null.
    if (IsIndexOf(Groups, groupID - 1) && Groups[groupID - 1].GroupID == groupID)
        return &Groups[groupID - 1];
    Log::Error("Wrong config <{0}>", groupID);
    return nullptr;
}

int CustomizationLocationData::GetTotalActions() const
{
    // A spot counts for up to two actions, one for being fixed and one for having an object in
    // place. If it has both and is fixed but empty, it adds 1.
    const auto& configs = DataBase::MetagameConfig().GetCustomizationLocation(Name).Groups;
    int done = 0;
    for (int index = 0; index < CountOf(Groups); ++index)
    {
        // The checked access comes first and throws if the config has fewer groups than the
        // record, so the plain index on the next line is within range.
        done += configs.at(index).GetFirstItem() && Groups[index].ObjectID != 0 ? 1 : 0;
        done += configs[index].HasCleanRepairItem() && Groups[index].Fixed ? 1 : 0;
    }
    return done;
}

void CustomizationLocationData::UpdateNotificationCounters()
{
    NotificationCount = DataBase::MetagameConfig().GetCustomizationLocation(Name).GetTotalActions() - GetTotalActions();
}

void CustomizationData::Reset()
{
    *this = {};
    // GetLocation uses the room's enum value as an index, so the config has to list the rooms in
    // enum order.
    for (const CustomizationLocationConfig& config : DataBase::MetagameConfig().CustomizationLocations)
    {
        CustomizationLocationData& room = Locations.emplace_back();
        room.Name = config.Name;
        std::ranges::transform(config.Groups, std::back_inserter(room.Groups), CustomizationGroupData::Untouched);
    }
}

void CustomizationData::UpdateNotificationCounters()
{
    for (CustomizationLocationData& room : Locations)
        room.UpdateNotificationCounters();
}

int CustomizationData::GetTotalNotificationCount() const
{
    int total = 0;
    for (const CustomizationLocationData& room : Locations)
        total += room.NotificationCount;
    return total;
}

void CustomizationData::UpdateDecreaseTime()
{
    const MetagameConfig& config = DataBase::MetagameConfig();

    // A migration calls this before the record is repaired, when the lists may differ in length.
    DecreaseTime = 0;
    for (int room = 0; room < std::min(CountOf(Locations), CountOf(config.CustomizationLocations)); ++room)
    {
        const auto& groups = Locations[room].Groups;
        const auto& configs = config.CustomizationLocations[room].Groups;
        for (int index = 0; index < std::min(CountOf(groups), CountOf(configs)); ++index)
            if (groups[index].ObjectID != 0)
                if (const CustomizationItemConfig* item = configs[index].GetItem(groups[index].ObjectID))
                    DecreaseTime += item->DecreaseSeconds;
    }

    // A bar of any size refills in the same time.
    ProfileData& player = Profile::Data();
    // With 30 energy at 60 seconds each, a full refill takes 1800 seconds. A bonus of 300 leaves
    // 1500, which is 50 seconds a unit for a bar of 30 and 25 for a bar of 60.
    const float fullRefill = config.DefaultOneEnergyRecoveryTime * static_cast<float>(config.EnergyMaxDefault);
    player.OneEnergyRecoveryTime = std::max(fullRefill - DecreaseTime, 0.0f) / static_cast<float>(player.EnergyMax());
    // With no waiting time left the bar is filled at once. Energy above the maximum is kept.
    if (player.OneEnergyRecoveryTime == 0)
        player.Energy = std::max(player.Energy, player.EnergyMax());
}

std::vector<CustomizationPair> CustomizationData::GetAvailablePremiumItems() const
{
    std::vector<CustomizationPair> available;
    for (const CustomizationLocationData& room : Locations)
    {
        const auto& configs = DataBase::MetagameConfig().GetCustomizationLocation(room.Name).Groups;
        // The walk through a room ends at the first spot that is not fixed.
        for (int index = 0; index < CountOf(room.Groups) && room.Groups[index].Fixed; ++index)
        {
            const CustomizationGroupData& group = room.Groups[index];
            for (const CustomizationItemConfig& item : configs.at(index).Items)
                if (item.Premium && !IsOwnedOrUnlocked(group, item.ObjectID))
                    available.push_back({room.Name, index, item.ObjectID});
            // A spot still waiting for its first purchase is the last one reached. Its own premium
            // objects are already in the list, since the break comes after them.
            if (configs[index].GetFirstItem() && group.ObjectIDs.empty())
                break;
        }
    }
    return available;
}

void CustomizationData::UnlockPremiumItem(const CustomizationPair& pair)
{
    // The pair's Index is a position from 0, not a GroupID, and a position out of range throws. An
    // object the spot lacks, or one already bought or unlocked, is logged and changes nothing.
    CustomizationGroupData& group = GetLocation(pair.Name).Groups.at(pair.Index);
    if (!DataBase::MetagameConfig().GetCustomizationLocation(pair.Name).Groups.at(pair.Index).HasItem(pair.ItemID))
        Log::Error("Item not found {0}", pair.ToString());
    else if (IsOwnedOrUnlocked(group, pair.ItemID))
        Log::Error("Item already added {0}", pair.ToString());
    else
        group.AvailablePremiumIDs.push_back(pair.ItemID);
}
}
