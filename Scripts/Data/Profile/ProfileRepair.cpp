/*
 * Goes through a player record and puts back in range what the game could not work with, such as
 * indexes past the end of a list, enum values that do not exist, and lists that do not match the
 * configuration. RepairProfile makes a Repairer, whose steps edit the record in place by way of a
 * few small helpers. A helper compares first, and what differs is logged and marks the record as
 * repaired. The steps run in a fixed order, since later ones use values that earlier ones have put
 * right. Saved progress is kept where it can still be matched.
 */
#include "Scripts/Data/Profile/ProfileRepair.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"

#include <cmath>
#include <limits>

namespace Lanternfold
{
namespace
{
// One below the largest int, so a value clamped to it can still grow by one without overflow.
constexpr int NoLimit = std::numeric_limits<int>::max() - 1;

class Repairer
{
public:
    explicit Repairer(ProfileData& data) : _Data(data), _Config(DataBase::MetagameConfig()) {}

    // The order matters. RepairTimes leaves no negative or NaN research countdown for
    // RepairResearch to meet, and RepairEpisodes settles the episode and location ids that
    // RepairSearchPlaces looks up.
    bool Run()
    {
        RepairPlayer();
        RepairTimes();
        RepairEpisodes();
        RepairAchievements();
        RepairCollectibles();
        RepairQuests();
        RepairRooms();
        RepairDailyFeatures();
        RepairOffers();
        return _Repaired;
    }

private:
    // The one place that sets _Repaired, so a change made without a call here would not show in
    // the result of Run.
    void Note(std::string_view field, std::string_view repair)
    {
        Log::Warning("Profile repaired: {0}: {1}", field, repair);
        _Repaired = true;
    }

    template <class T>
    void Assign(T& value, const T& repaired, std::string_view field)
    {
        // Equal values return silently. NaN is unequal even to itself, so a NaN is replaced.
        if (value == repaired)
            return;
        Note(field, Format("<{0}> is now <{1}>", value, repaired));
        value = repaired;
    }

    void Clamp(int& value, int min, int max, std::string_view field)
    {
        // std::clamp needs min to be no greater than max. An empty list gives bounds 0 and -1,
        // which become 0 and 0, so the value ends at 0.
        Assign(value, std::clamp(value, min, std::max(min, max)), field);
    }

    void Clamp(float& value, float max, std::string_view field)
    {
        // NaN is handled apart because its comparisons are false and std::clamp would hand it
        // back. Infinity becomes max, and negative values become 0.
        Assign(value, std::isnan(value) ? 0 : std::clamp(value, 0.0f, max), field);
    }

    // Within 0 to last, or else 0.
    template <class Enum>
    void CheckEnum(Enum& value, Enum last, std::string_view field)
    {
        // A SocialNetworkType of 7 becomes 0, None. The caller's last must be the greatest
        // enumerator: after one is added behind it, a saved record that uses it would be reset to
        // 0 until the caller is changed.
        Assign(value, value >= Enum() && value <= last ? value : Enum(), field);
    }

    // Pads the list with make(position), or cuts it.
    template <class T, class Make>
    void Resize(std::vector<T>& list, int count, std::string_view field, Make make)
    {
        if (CountOf(list) != count)
            Note(field, Format("had {0} entries instead of {1}", list.size(), count));
        // The position handed to make is the current size, which is where the new entry lands.
        while (CountOf(list) < count)
            list.push_back(make(CountOf(list)));
        list.resize(count);
    }

    template <class T, class IsBad>
    void Drop(std::vector<T>& list, std::string_view field, IsBad isBad)
    {
        // erase_if returns how many went, so nothing is logged for 0; the rest keep their order.
        if (const auto dropped = std::erase_if(list, isBad))
            Note(field, Format("dropped {0} unusable entries", dropped));
    }

    // Makes the list hold the same ids as `fresh`, in its order. An entry with an unknown id is taken to be the one
    // that belongs in its place; what is missing comes from `fresh`.
    template <class T>
    void Align(std::vector<T>& list, std::vector<T> fresh, std::string T::*id, std::string_view field)
    {
        // Only the ids are compared; what else an entry holds is not looked at here.
        if (std::ranges::equal(list, fresh, {}, id, id))
            return;
        Note(field, "did not match the configuration");
        for (int index = 0; index < CountOf(fresh); ++index)
        {
            const std::string wanted = fresh[index].*id;
            // With saved ids a, x, c and wanted a, b, c, the first and third are found by id. For
            // b nothing is saved, but x stands in its place and is no wanted id, so x's contents
            // are taken over as b.
            if (const T* saved = FindBy(list, id, wanted))
                fresh[index] = *saved;
            else if (IsIndexOf(list, index) && !FindBy(fresh, id, list[index].*id))
                fresh[index] = list[index];
            // Replaces the id that a taken-over entry brought along, so the searches of fresh in
            // later turns still see the configured ids.
            fresh[index].*id = wanted;
        }
        list = std::move(fresh);
    }

    void RepairPlayer()
    {
        CheckEnum(_Data.Language, LanguageType::De, "Language");
        CheckEnum(_Data.LastEvent, ScriptEventType::ResearchCompleted, "LastEvent");
        CheckEnum(_Data.SocialNetworkType, SocialNetworkType::Google, "SocialNetworkType");
        Clamp(_Data.Level, 1, _Config.MaxPlayerLevel(), "Level");
        Clamp(_Data.Avatar, -1, NoLimit, "Avatar");
        Clamp(_Data.Tutorial, 0, NoLimit, "Tutorial");
        Clamp(_Data.LobbyPopupIndex, 0, NoLimit, "LobbyPopupIndex");
        Clamp(_Data.Reputation, 100, "Reputation");

        std::vector<StringIntPair> foods;
        for (const FoodConfig& food : _Config.FoodConfigs)
            foods.push_back({food.ID, food.DefaultCount});
        Align(_Data.Food, foods, &StringIntPair::ID, "Food");
    }

    void RepairTimes()
    {
        // In seconds this is about 31.7 years, and infinity is cut down to it.
        constexpr float LongestWait = 1e9f;
        const std::pair<float*, const char*> countdowns[] = {{&_Data.TimeToVipCase, "TimeToVipCase"},
                                                             {&_Data.CakeTimer, "CakeTimer"},
                                                             {&_Data.DailyGiftTimer, "DailyGiftTimer"},
                                                             {&_Data.SaleData.Timer, "SaleData.Timer"},
                                                             {&_Data.PigBankData.Timer, "PigBankData.Timer"},
                                                             {&_Data.MinerData.Timer, "MinerData.Timer"},
                                                             {&_Data.AchievementsData.PlayEveryDay, "PlayEveryDay"},
                                                             {&_Data.DailyChallengeData.NextTimer, "NextTimer"}};
        for (const auto& [seconds, field] : countdowns)
            Clamp(*seconds, LongestWait, field);
        for (EpisodeData& episode : _Data.Episodes)
            Clamp(episode.ResearchData.SecondsRemaining, LongestWait, episode.ID + ".ResearchData.SecondsRemaining");
        if (_Data.EventData)
            Clamp(_Data.EventData->Timer, LongestWait, "EventData.Timer");

        const std::pair<double*, const char*> moments[] = {
            {&_Data.LastTime, "LastTime"},
            {&_Data.LastEnergyTime, "LastEnergyTime"},
            {&_Data.LastDailyRewardTime, "LastDailyRewardTime"},
            {&_Data.ReputationLastDescreaseTime, "ReputationLastDescreaseTime"},
            {&_Data.CityQuestData.LastTime, "CityQuestData.LastTime"}};
        // The test is made as a float, so 1e300 is refused although it is finite as a double.
        // Moments that pass stay as they are, even those in the future.
        for (const auto& [moment, field] : moments)
            if (!std::isfinite(static_cast<float>(*moment)))
                Assign(*moment, Globals::GetGlobalTime(), field);
    }

    void RepairEpisodes()
    {
        const auto& descs = DataBase::Instance->Episodes;
        std::vector<EpisodeData> fresh(descs.begin(), descs.end());
        fresh.front().Complete();
        Align(_Data.Episodes, fresh, &EpisodeData::ID, "Episodes");
        // -1 is let through, since Initialize turns it into the default episode.
        Clamp(_Data.ActiveEpisodeIndex, -1, CountOf(fresh) - 1, "ActiveEpisodeIndex");
        if (_Data.ActiveEpisodeIndex == 0) // the office has no story to play
            Assign(_Data.ActiveEpisodeIndex, ProfileData::DefaultEpisodeIndex, "ActiveEpisodeIndex");

        // After Align the saved list has the ids and the length of fresh, so one index serves for
        // both.
        for (int index = 0; index < CountOf(fresh); ++index)
        {
            EpisodeData& episode = _Data.Episodes[index];
            CheckEnum(episode.EpisodeState, EpisodeState::Completed, episode.ID + ".EpisodeState");
            CheckEnum(episode.ClueState, ClueState::Found, episode.ID + ".ClueState");
            Clamp(episode.Record, 0, NoLimit, episode.ID + ".Record");
            RepairResearch(episode.ResearchData, episode.ID + ".ResearchData.State");
            Align(episode.Locations, fresh[index].Locations, &LocationData::LocationID, episode.ID + ".Locations");
            for (LocationData& location : episode.Locations)
                RepairLocation(location, episode.ID);
        }
    }

    void RepairResearch(ResearchData& research, const std::string& field)
    {
        CheckEnum(research.State, ResearchState::BeforeCompleted, field);
        if (research.State == ResearchState::InProgress && research.SecondsRemaining == 0) // no tick would ever end it
            Assign(research.State, ResearchState::BeforeCompleted, field);
    }

    void RepairLocation(LocationData& location, const std::string& episodeID)
    {
        const std::string& id = location.LocationID;
        Assign(location.EpisodeID, episodeID, id + ".EpisodeID");
        // The stage comes first because it indexes the stage table two lines below. With 4
        // configurations in a stage, SubStage ends within 0 to 3; at MaxStage the table is not
        // read and SubStage can only be 0.
        Clamp(location.Stage, 0, HogConfig::MaxStage, id + ".Stage");
        const bool completed = location.Stage == HogConfig::MaxStage;
        const int subStages = completed ? 1 : CountOf(_Config.LocationStageConfigs[location.Stage].Configs);
        Clamp(location.SubStage, 0, subStages - 1, id + ".SubStage");
        Clamp(location.GameCounter, 0, NoLimit, id + ".GameCounter");
        Clamp(location.VariantIndex, 0, NoLimit, id + ".VariantIndex");
    }

    void RepairAchievements()
    {
        auto& achievements = _Data.AchievementsData.Achievements;
        Resize(achievements, AchievementTypeCount, "Achievements",
               [](int index) { return AchievementData{static_cast<AchievementType>(index)}; });
        for (int index = 0; index < AchievementTypeCount; ++index)
        {
            AchievementData& achievement = achievements[index];
            const std::string field = Format("Achievements[{0}]", index);
            Assign(achievement.AchievementType, static_cast<AchievementType>(index), field + ".AchievementType");
            // Level may equal the number of levels, which is one more than the last index. Taken
            // is bounded by the Level just repaired.
            Clamp(achievement.Level, 0, CountOf(achievement.Config().Levels), field + ".Level");
            Clamp(achievement.Taken, 0, achievement.Level, field + ".Taken");
        }
    }

    void RepairCollectibles()
    {
        constexpr int CardsPerPage = 8;
        // Pages are counted from 0: 16 collections give (16 - 1) / 8 = 1 as the last page, and 17
        // give 2.
        Clamp(_Data.CollectionsData.Page, 0, (CountOf(_Config.CollectionConfigs) - 1) / CardsPerPage,
              "CollectionsData.Page");

        JournalData& journal = _Data.JournalData;
        // Rounds down to an even page: with 7 records, a page of 9 is cut to 7 and then gives 7 /
        // 2 * 2 = 6.
        Assign(journal.Page, std::clamp(journal.Page, 0, CountOf(journal.Records)) / 2 * 2, "JournalData.Page");
        for (StringIntPair& line : journal.Table)
            Clamp(line.Value, 0, CountOf(journal.Records), "JournalData.Table");

        JackData& jack = _Data.JackData;
        const int clues = CountOf(_Config.JackConfig.Records);
        // These bounds lean on one another: 0 <= ResearchedClues <= TotalClues <= clues. With 5
        // clues, a record of 7 researched and 3 in total becomes 5 and 5.
        Clamp(jack.ResearchedClues, 0, clues, "JackData.ResearchedClues");
        Clamp(jack.TotalClues, jack.ResearchedClues, clues, "JackData.TotalClues");
        Clamp(jack.ShownSuspectsIndex, 0, jack.ResearchedClues, "JackData.ShownSuspectsIndex");
        Clamp(jack.Photos, 0, JackConfig::VictimCount, "JackData.Photos");
    }

    void RepairQuests()
    {
        CityQuestsData& quests = _Data.CityQuestData;
        Resize(quests.InventoryAmount, CityQuestsConfig::TotalItems, "InventoryAmount", [](int) { return 0; });
        for (int& amount : quests.InventoryAmount)
            Clamp(amount, 0, NoLimit, "InventoryAmount");
        CheckEnum(quests.NextQuest, CityQuestType::Talk, "NextQuest");

        // Null entries go first, since the loop below dereferences each quest.
        Drop(quests.CityQuests, "CityQuests", [](const CityQuestPtr& quest) { return !quest; });
        if (quests.MoveQuestsToFreeSlots())
            Note("CityQuests", "moved to free map slots");
        if (!quests.GetLastCityQuestData())
            Assign(quests.LastMapLocationIndex, -1, "LastMapLocationIndex");

        for (const CityQuestPtr& quest : quests.CityQuests)
        {
            Clamp(quest->ConfigIndex, 0, CountOf(_Config.CityQuestsConfig.Configs) - 1, "CityQuests.ConfigIndex");
            Resize(quest->Locations, CityQuestsConfig::ItemsPerQuest, "CityQuests.Locations",
                   [](int) { return CityQuestsData::GetRandomLocations(CityQuestsConfig::LocationPerQuest); });
            for (CityQuestLocationData& places : quest->Locations)
                RepairSearchPlaces(places);
        }
    }

    void RepairSearchPlaces(CityQuestLocationData& places)
    {
        // A list that was empty already stays empty; new places are drawn only when the drop has
        // removed the last one.
        const bool hadPlaces = !places.Locations.empty();
        Drop(places.Locations, "CityQuests.Locations", [&](const StringStringPair& place) {
            const EpisodeData* episode = FindByID(_Data.Episodes, place.ID);
            return !episode || !FindBy(episode->Locations, &LocationData::LocationID, place.Value);
        });
        if (hadPlaces && places.Locations.empty())
            places = CityQuestsData::GetRandomLocations(CityQuestsConfig::LocationPerQuest);
        Clamp(places.LocationIndex, 0, CountOf(places.Locations) - 1, "CityQuests.LocationIndex");
    }

    void RepairRooms()
    {
        CustomizationData& rooms = _Data.CustomizationData;
        // A new player's rooms, from which missing rooms and groups are copied by position.
        CustomizationData fresh;
        fresh.Reset();
        CheckEnum(rooms.Active, CustomizationName::Garage, "CustomizationData.Active");
        Resize(rooms.Locations, CountOf(fresh.Locations), "CustomizationData.Locations",
               [&](int index) { return fresh.Locations[index]; });

        for (int index = 0; index < CountOf(rooms.Locations); ++index)
        {
            CustomizationLocationData& room = rooms.Locations[index];
            const CustomizationLocationConfig& config = _Config.CustomizationLocations[index];
            const std::string field = Format("{0}.Groups", config.Name);
            Assign(room.Name, config.Name, "CustomizationData.Locations.Name");
            Resize(room.Groups, CountOf(config.Groups), field,
                   [&](int position) { return fresh.Locations[index].Groups[position]; });
            for (int position = 0; position < CountOf(room.Groups); ++position)
                RepairRoomGroup(room.Groups[position], config.Groups[position], Format("{0}[{1}]", field, position));
        }
    }

    void RepairRoomGroup(CustomizationGroupData& group, const CustomizationGroupConfig& config,
                         const std::string& field)
    {
        const auto isUnknown = [&](int objectID) { return objectID < 1 || !config.HasItem(objectID); };
        Assign(group.GroupID, config.GroupID, field + ".GroupID");
        // Fixed can change from false to true here but not back; a group with no clean-repair item
        // counts as fixed.
        Assign(group.Fixed, group.Fixed || !config.HasCleanRepairItem(), field + ".Fixed");
        Drop(group.ObjectIDs, field + ".ObjectIDs", isUnknown);
        Drop(group.AvailablePremiumIDs, field + ".AvailablePremiumIDs", isUnknown);
        // Falls back to the last object left after the drop: with ids 3, 9, 5 and 9 unknown, a
        // chosen 9 becomes 5. With no object left it becomes 0, which is also accepted as it
        // stands.
        if (group.ObjectID != 0 && isUnknown(group.ObjectID))
            Assign(group.ObjectID, group.ObjectIDs.empty() ? 0 : group.ObjectIDs.back(), field + ".ObjectID");
    }

    void RepairDailyFeatures()
    {
        Clamp(_Data.DailyGiftDay, 0, DailyGiftConfig::DayCount - 1, "DailyGiftDay");
        CheckEnum(_Data.DailyGiftState, DailyGiftState::Available, "DailyGiftState");

        DailyChallengeData& challenge = _Data.DailyChallengeData;
        CheckEnum(challenge.ChallengeState, DailyChallengeState::CompletedForGem, "ChallengeState");
        const auto isPlayable = [](const LocationGameIntanceConfig& stage) {
            return stage.TypeConfig.GameType >= LocationGameType::Words &&
                   stage.TypeConfig.GameType < LocationGameType::Count &&
                   IsIndexOf(DataBase::Instance->DailyChallengeConfig.Configs, stage.DailyChallengeIndex);
        };
        const bool isWhole = CountOf(challenge.Configs) == DailyChallengeData::GameCount &&
                             std::ranges::all_of(challenge.Configs, isPlayable);
        // A set of the wrong size or with one unplayable stage is drawn again whole, while an
        // empty list is left alone.
        if (!challenge.Configs.empty() && !isWhole)
        {
            Note("DailyChallengeData.Configs", "drawn again");
            challenge.Configs = DailyChallengeData::GetConfigs();
        }

        if (_Data.EventData)
            RepairEvent(*_Data.EventData);
    }

    void RepairEvent(EventData& event)
    {
        Clamp(event.EventIndex, 0, CountOf(_Config.EventConfigs) - 1, "EventData.EventIndex");
        CheckEnum(event.Phase, EventPhase::Completed, "EventData.Phase");
        const int steps = CountOf(event.GetEventConfig().MinigameConfigs);
        // Before BuyFinal the index must name a step; from BuyFinal on it may also stand one past
        // the last. With 5 steps the upper bounds are 4 and 5.
        Clamp(event.MinigameIndex, 0, event.Phase < EventPhase::BuyFinal ? steps - 1 : steps,
              "EventData.MinigameIndex");
        // The completed mark cannot stand at index 0, so it is cleared there.
        Assign(event.MinigameCompleted, event.MinigameCompleted && event.MinigameIndex > 0,
               "EventData.MinigameCompleted");
    }

    void RepairOffers()
    {
        if (!_Data.SaleData.GetGonfig())
            Assign(_Data.SaleData.SaleID, std::string(), "SaleData.SaleID");
        CheckEnum(_Data.PigBankData.State, PigBankState::Broken, "PigBankData.State");
        CheckEnum(_Data.MinerData.State, MinerState::Work, "MinerData.State");
        Clamp(_Data.MinerData.MinerIndex, 0, MinerConfig::OfferCount - 1, "MinerData.MinerIndex");
        Clamp(_Data.MinerData.Day, 0, NoLimit, "MinerData.Day");
    }

    ProfileData& _Data;
    const MetagameConfig& _Config;
    bool _Repaired = false;
};
}

bool RepairProfile(ProfileData& data)
{
    return Repairer(data).Run();
}
}
