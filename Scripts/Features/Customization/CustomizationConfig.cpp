/*
 * Looks up spots and items in a room's configuration and counts the work they hold. Items fall
 * into two kinds, objects and everything else, which is either a cleaning or a repair. The
 * pointers returned lead into the configuration's own vectors, so they last only as long as those
 * stay unchanged.
 */
#include "Scripts/Features/Customization/CustomizationConfig.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/Containers/Lookup.h"

namespace Lanternfold
{
namespace
{
bool IsObject(const CustomizationItemConfig& item)
{
    return item.ItemType == CustomizationItemType::Object;
}
}

const CustomizationItemConfig* CustomizationGroupConfig::GetItem(int objectID) const
{
    // Cleanings and repairs are passed over, whatever id they carry.
    for (const CustomizationItemConfig& item : Items)
        if (IsObject(item) && item.ObjectID == objectID)
            return &item;
    Log::Error("Group <{0}> does not contain item <{1}>", GroupID, objectID);
    return nullptr;
}

bool CustomizationGroupConfig::HasItem(int id) const
{
    return std::ranges::find(Items, id, &CustomizationItemConfig::ObjectID) != Items.end();
}

bool CustomizationGroupConfig::HasCleanRepairItem() const
{
    // False for a spot without items, since all_of holds for an empty list.
    return !std::ranges::all_of(Items, IsObject);
}

const CustomizationItemConfig* CustomizationGroupConfig::GetCleanRepairItem() const
{
    if (const auto found = std::ranges::find_if_not(Items, IsObject); found != Items.end())
        return &*found;
    // A spot may lack a cleaning or repair, so ask HasCleanRepairItem first to avoid this log
    // entry and the null.
    Log::Error("Group <{0}> does not contain clean/repair", GroupID);
    return nullptr;
}

const CustomizationItemConfig* CustomizationGroupConfig::GetFirstItem() const
{
    const auto found = std::ranges::find_if(Items, IsObject);
    return found == Items.end() ? nullptr : &*found;
}

int CustomizationGroupConfig::GetItemObjectCount() const
{
    return static_cast<int>(std::ranges::count_if(Items, IsObject));
}

const CustomizationGroupConfig* CustomizationLocationConfig::GetGroup(int groupID) const
{
    // Group 3 must sit at index 2 and carry the id 3, otherwise the result is null.
    if (IsIndexOf(Groups, groupID - 1) && Groups[groupID - 1].GroupID == groupID)
        return &Groups[groupID - 1];
    Log::Error("Wrong config <{0}>", groupID);
    return nullptr;
}

int CustomizationLocationConfig::GetTotalActions() const
{
    int actions = 0;
    for (const CustomizationGroupConfig& group : Groups)
        actions += (group.GetFirstItem() ? 1 : 0) + (group.HasCleanRepairItem() ? 1 : 0);
    return actions;
}
}
