// The side missions of the city map, and how often they turn up. Saves refer to Configs by position: only append.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>
#include <vector>

namespace Lanternfold
{
// Item i of quest type t has the inventory id t * ItemsPerQuest + i.
enum class CityQuestType
{
    Dog,
    Swat,
    CarChase,
    Shadowing,
    UnderCover,
    Talk,
    Count
};
BOOST_DESCRIBE_ENUM(CityQuestType, Dog, Swat, CarChase, Shadowing, UnderCover, Talk, Count)

// One variant of a quest, with its award.
struct CityQuestConfig
{
    CityQuestType ID = CityQuestType::Dog;
    std::string TitleID;
    std::string DescriptionID;
    int Experience = 0;
    int Badges = 0;
    int Coins = 0;

    int GetItemID(int position) const;
};
BOOST_DESCRIBE_STRUCT(CityQuestConfig, (), (ID, TitleID, DescriptionID, Experience, Badges, Coins))

struct CityQuestsConfig
{
    static constexpr int QuestTypeCount = static_cast<int>(CityQuestType::Count);
    static constexpr int ItemsPerQuest = 4;
    static constexpr int TotalItems = QuestTypeCount * ItemsPerQuest;
    static constexpr int LocationPerQuest = 3;
    static constexpr int MapLocationCount = 5;

    float SpawnTime = 10800;
    int MinCount = 1;
    int MaxCount = 5;
    std::vector<CityQuestConfig> Configs;

    // A random variant of the type, or -1 when it has none.
    int GetRandomConfigIndex(CityQuestType questType) const;
};
BOOST_DESCRIBE_STRUCT(CityQuestsConfig, (), (SpawnTime, MinCount, MaxCount, Configs))
}
