// The quests on the city map and the inventory of items they ask for. There is always a quest to do; more turn up as
// time passes, each of another type and on a slot of its own.
#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/App/Containers/Pairs.h"
#include "Scripts/Features/CityQuests/CityQuestsConfig.h"

#include <memory>

namespace Lanternfold
{
// Where one item of a quest can be searched for.
struct CityQuestLocationData
{
    int LocationIndex = 0;                   // the place the player chose last
    std::vector<StringStringPair> Locations; // episode id, location id
};
BOOST_DESCRIBE_STRUCT(CityQuestLocationData, (), (LocationIndex, Locations))

// One quest on the city map.
struct CityQuestData
{
    Event<> RemovedEvent;
    int ConfigIndex = 0;
    int MapLocationIndex = 0;
    std::vector<CityQuestLocationData> Locations; // one for each of its items

    const CityQuestConfig& Config() const;
};
BOOST_DESCRIBE_STRUCT(CityQuestData, (), (ConfigIndex, MapLocationIndex, Locations))

// Shared, because markers and windows hold on to a quest while the list changes under them.
using CityQuestPtr = std::shared_ptr<CityQuestData>;

struct CityQuestsData
{
    std::vector<int> InventoryAmount; // by item id
    float InventoryScrollPosition = 0;
    int LastMapLocationIndex = -1; // the slot whose window is open
    std::vector<CityQuestPtr> CityQuests;
    double LastTime = 0; // start of the running spawn interval
    CityQuestType NextQuest = CityQuestType::Dog;
    Event<CityQuestPtr> QuestGeneratedEvent;

    void Reset();

    // Spawns the quests that are due.
    void GenerateQuests();
    // The first quest, with all its items but one already found.
    void GenerateTutorialQuest();
    bool HasAllTutorialItems() const;

    CityQuestPtr GetLastCityQuestData() const;
    void RemoveInventoryItem(int itemID);

    // Uses up the quest's items and pays its experience, badges and coins.
    void PayAward(const CityQuestData& quest);
    // Takes the quest off the map.
    void Complete(CityQuestPtr quest);

    void SelectNextQuest();
    static CityQuestLocationData GetRandomLocations(int count);

    // Gives each quest that is off the map, or on another's slot, the lowest free one; drops those left without.
    // Returns whether any needed it.
    bool MoveQuestsToFreeSlots();

private:
    int TakeDueCount();
    void AddQuest(int slot);
};
BOOST_DESCRIBE_STRUCT(CityQuestsData, (),
                      (InventoryAmount, InventoryScrollPosition, LastMapLocationIndex, CityQuests, LastTime, NextQuest))
}
