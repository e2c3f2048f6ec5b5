// The calendar of login gifts: five weeks of five days, the first week with gifts of its own.
#pragma once

#include "Scripts/Data/Profile/GameResource.h"

#include <vector>

namespace Lanternfold
{
// One gift: N of the resource T.
struct DailyGiftItemConfig
{
    GameResourceType T = GameResourceType::Coin;
    int N = 0;
};
BOOST_DESCRIBE_STRUCT(DailyGiftItemConfig, (), (T, N))

// The consolation for a gift left lying.
struct DailyGiftMissConfig
{
    std::vector<DailyGiftItemConfig> Gifts;

    const DailyGiftItemConfig* Get(GameResourceType type) const;
};
BOOST_DESCRIBE_STRUCT(DailyGiftMissConfig, (), (Gifts))

struct DailyGiftWeekMissConfig
{
    std::vector<DailyGiftMissConfig> MissDaysConfig; // for one missed day, two, three, and more
};
BOOST_DESCRIBE_STRUCT(DailyGiftWeekMissConfig, (), (MissDaysConfig))

struct DailyGiftConfig
{
    static constexpr int DayCount = 25;
    static constexpr int DaysPerWeek = 5;
    static constexpr int MaxMissDays = 4;
    static constexpr const char* FinalLootboxID = "gold";

    float SecondsPerDay = 86400;
    std::vector<DailyGiftItemConfig> FirstWeekConfig;
    std::vector<DailyGiftItemConfig> NextWeeksConfig;
    std::vector<DailyGiftWeekMissConfig> WeekMissConfigs; // for each weekday

    // Days count from 0. Null outside the calendar.
    const DailyGiftItemConfig* GetDayGift(int day) const;
    const DailyGiftMissConfig* GetMissConfig(int day, int missDays) const;
};
BOOST_DESCRIBE_STRUCT(DailyGiftConfig, (), (SecondsPerDay, FirstWeekConfig, NextWeeksConfig, WeekMissConfigs))
}
