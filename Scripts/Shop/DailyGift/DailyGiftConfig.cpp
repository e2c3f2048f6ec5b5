/*
 * Looks up gifts and consolations by day, returning pointers into the config's own lists, which
 * must outlive them.
 */
#include "Scripts/Shop/DailyGift/DailyGiftConfig.h"

#include "Engine/Core/Log.h"

namespace Lanternfold
{
const DailyGiftItemConfig* DailyGiftMissConfig::Get(GameResourceType type) const
{
    const auto found = std::ranges::find(Gifts, type, &DailyGiftItemConfig::T);
    return found == Gifts.end() ? nullptr : &*found;
}

const DailyGiftItemConfig* DailyGiftConfig::GetDayGift(int day) const
{
    if (day < 0 || day >= DayCount)
        return nullptr;
    // Day 7 is in the second week: 7 % 5 gives entry 2 of NextWeeksConfig.
    return &(day < DaysPerWeek ? FirstWeekConfig : NextWeeksConfig).at(day % DaysPerWeek);
}

const DailyGiftMissConfig* DailyGiftConfig::GetMissConfig(int day, int missDays) const
{
    if (missDays < 1)
    {
        Log::Error("GetMissConfig");
        return nullptr;
    }
    // Longer absences share the last entry: 6 missed days become 4, index 3.
    return &WeekMissConfigs.at(day % DaysPerWeek).MissDaysConfig.at(std::min(missDays, MaxMissDays) - 1);
}
}
