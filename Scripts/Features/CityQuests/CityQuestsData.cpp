/*
 * Keeps the city map supplied with quests and settles them when they are done. GenerateQuests asks
 * TakeDueCount how many the spawn clock allows and gives each a free slot; AddQuest builds the
 * quest and moves NextQuest on to a type that is not on the map. The slot ties a quest to the map
 * and, through LastMapLocationIndex, to the open window, so no two quests may share one. PayAward
 * and Complete are separate steps: the first exchanges items for the award, the second takes the
 * quest off the map.
 */
#include "Scripts/Features/CityQuests/CityQuestsData.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Containers/Set.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

#include <cmath>

namespace Lanternfold
{
namespace
{
// The tutorial makes the first quest itself at this step.
constexpr int QuestTutorialStep = 16;
// GenerateTutorialQuest gives the player the other three items, so this is the one
// HasAllTutorialItems has to check.
constexpr int TutorialItemToFind = 1;
}

const CityQuestConfig& CityQuestData::Config() const
{
    return DataBase::MetagameConfig().CityQuestsConfig.Configs.at(ConfigIndex);
}

void CityQuestsData::Reset()
{
    *this = CityQuestsData();
    InventoryAmount.resize(CityQuestsConfig::TotalItems);
}

void CityQuestsData::GenerateQuests()
{
    if (Profile::Data().Tutorial <= QuestTutorialStep)
        return;
    const int due = TakeDueCount();

    Set<int> freeSlots = IndexSet(CityQuestsConfig::MapLocationCount);
    for (const CityQuestPtr& quest : CityQuests)
        freeSlots.Remove(quest->MapLocationIndex);
    // Each quest uses up a slot, so MaxCount must not exceed MapLocationCount.
    for (int made = 0; made < due; ++made)
        AddQuest(freeSlots.ExtractRandom());
}

// How many quests to spawn now; moves the spawn clock past them.
int CityQuestsData::TakeDueCount()
{
    const CityQuestsConfig& config = DataBase::MetagameConfig().CityQuestsConfig;
    const double now = Globals::GetGlobalTime();
    const int active = CountOf(CityQuests);
    const int room = std::max(0, config.MaxCount - active);
    // A full map restarts the clock, so time spent full earns nothing. Below the minimum, the map
    // is topped up at once without waiting.
    if (room == 0 || active < config.MinCount)
    {
        LastTime = now;
        return std::max(0, config.MinCount - active);
    }

    const double intervals = std::floor((now - LastTime) / config.SpawnTime);
    // Also covers a clock that was set back, which makes the count negative.
    if (intervals <= 0)
        return 0;
    // Compared as a double, so a very long absence is capped by the room left before the cast to
    // int.
    if (intervals >= room)
    {
        LastTime = now;
        return room;
    }
    // Only whole intervals are used up. With a SpawnTime of 10800 and 25000 seconds gone, 2 quests
    // are due and 3400 seconds stay on the clock.
    LastTime += intervals * config.SpawnTime;
    return static_cast<int>(intervals);
}

void CityQuestsData::AddQuest(int slot)
{
    const int configIndex = DataBase::MetagameConfig().CityQuestsConfig.GetRandomConfigIndex(NextQuest);
    if (configIndex < 0)
    {
        // Moves on even though no quest was made, or every later call would fail on the same type.
        SelectNextQuest();
        return;
    }

    const auto quest = std::make_shared<CityQuestData>();
    quest->ConfigIndex = configIndex;
    quest->MapLocationIndex = slot;
    for (int item = 0; item < CityQuestsConfig::ItemsPerQuest; ++item)
        quest->Locations.push_back(GetRandomLocations(CityQuestsConfig::LocationPerQuest));
    CityQuests.push_back(quest);
    // Runs after the quest is in the list, since the choice skips the types found there.
    SelectNextQuest();
    QuestGeneratedEvent.Raise(quest);
}

void CityQuestsData::GenerateTutorialQuest()
{
    if (!CityQuests.empty())
        return;
    // Ids 0 to 3 are the items of the first type, Dog, so the gift fits only while NextQuest is
    // Dog.
    for (int itemID = 0; itemID < CityQuestsConfig::ItemsPerQuest; ++itemID)
        if (itemID != TutorialItemToFind)
            ++InventoryAmount.at(itemID);
    AddQuest(0);
    LastTime = Globals::GetGlobalTime();
}

bool CityQuestsData::HasAllTutorialItems() const
{
    return InventoryAmount.at(TutorialItemToFind) > 0;
}

CityQuestPtr CityQuestsData::GetLastCityQuestData() const
{
    const auto found = std::ranges::find(CityQuests, LastMapLocationIndex, &CityQuestData::MapLocationIndex);
    return found == CityQuests.end() ? nullptr : *found;
}

void CityQuestsData::RemoveInventoryItem(int itemID)
{
    if (InventoryAmount.at(itemID) > 0)
        --InventoryAmount[itemID];
    else
        Log::Error("Can not remove inventory item <{0}>", itemID);
}

void CityQuestsData::PayAward(const CityQuestData& quest)
{
    const CityQuestConfig& config = quest.Config();
    const std::string id = std::to_string(quest.ConfigIndex);
    for (int item = 0; item < CityQuestsConfig::ItemsPerQuest; ++item)
        RemoveInventoryItem(config.GetItemID(item));
    // A missing item has only been logged above; the award is paid all the same.
    if (config.Experience > 0)
        Profile::SetExperience(Profile::Experience() + config.Experience);
    if (config.Badges > 0)
        Profile::ChangeBadges(config.Badges, CustomAnalytics::CityQuests, id);
    if (config.Coins > 0)
        Profile::ChangeCoins(config.Coins, CustomAnalytics::CityQuests, id);
}

// Taken by value, so the quest outlives its removal from the list and can still raise its event.
void CityQuestsData::Complete(CityQuestPtr quest)
{
    LastMapLocationIndex = -1;
    std::erase(CityQuests, quest);
    quest->RemovedEvent.Raise();
}

void CityQuestsData::SelectNextQuest()
{
    // Reads NextQuest afresh on each pass. With UnderCover (4) current and Talk (5) on the map,
    // the search passes 5 and wraps round to 0.
    const auto isNext = [&](const CityQuestPtr& quest) { return quest->Config().ID == NextQuest; };
    // There are more types than slots, so one is always free.
    do
        NextQuest = static_cast<CityQuestType>((static_cast<int>(NextQuest) + 1) % CityQuestsConfig::QuestTypeCount);
    while (std::ranges::any_of(CityQuests, isNext));
}

CityQuestLocationData CityQuestsData::GetRandomLocations(int count)
{
    Set<StringStringPair> pool;
    // Stops at the first episode that is not completed, even if later ones are.
    for (int index = 0; index < Profile::EpisodeCount() && Profile::GetEpisode(index).Completed(); ++index)
        for (const LocationData& location : Profile::GetEpisode(index).Locations)
            if (index > 0 || location.Unlocked) // the office counts as completed before its rooms have been seen
                pool.Add({location.EpisodeID, location.LocationID});

    CityQuestLocationData places;
    // Places are drawn without repeats, and a small pool gives fewer than count.
    while (CountOf(places.Locations) < count && pool.Count() > 0)
        places.Locations.push_back(pool.ExtractRandom());
    return places;
}

bool CityQuestsData::MoveQuestsToFreeSlots()
{
    std::array<bool, CityQuestsConfig::MapLocationCount> taken{};
    std::vector<CityQuestPtr> homeless;
    // The first quest in a slot keeps it; exchange marks the slot and tells whether it was already
    // taken. The range check comes first because a slot out of range cannot index the array.
    for (const CityQuestPtr& quest : CityQuests)
        if (!IsIndexOf(taken, quest->MapLocationIndex) || std::exchange(taken[quest->MapLocationIndex], true))
            homeless.push_back(quest);

    // Looked up before any quest moves, because the search goes by slot.
    const CityQuestPtr open = GetLastCityQuestData();
    for (const CityQuestPtr& quest : homeless)
    {
        // Quests in slots 2, 2 and 7 end up in 2, 0 and 1. With no slot free, the quest is
        // dropped.
        const auto slot = std::ranges::find(taken, false);
        if (slot == taken.end())
        {
            std::erase(CityQuests, quest);
            continue;
        }
        *slot = true;
        quest->MapLocationIndex = static_cast<int>(slot - taken.begin());
        if (quest == open)
            LastMapLocationIndex = quest->MapLocationIndex;
    }
    return !homeless.empty();
}
}
