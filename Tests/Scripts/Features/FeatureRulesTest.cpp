/*
 * Checks the rules of achievements, city quests, room customization and the journal, mostly on the
 * live profile. Requirements are usually read from the configs instead of written as numbers, so
 * the tests follow the tables. Away moves the clock on and lets timed rules act, and Step lets
 * postponed work such as saving happen. Entries of the profile are changed directly to reach a
 * state that play would reach slowly.
 */
#include "Engine/Serialization/Serializer.h"
#include "Scripts/App/Globals.h"
#include "Tests/Support/DataRun.h"

namespace Lanternfold
{
namespace
{
using enum AchievementType;

// Levels count from zero here: Required(type, 0) is what leads to Level 1. An index beyond the
// configured levels is not checked.
int Required(AchievementType type, int level = 0)
{
    return Profile::AchievementsData().Get(type).Config().Levels[level].Required;
}

int LevelOf(AchievementType type)
{
    return Profile::AchievementsData().Get(type).Level;
}

TEST(AchievementRules, OneDeedCanReachSeveralLevelsAndIsSavedAfterTheTransaction)
{
    DataRun run;
    AchievementsData& achievements = Profile::AchievementsData();
    const RaiseCount completed(achievements.AchievementCompletedEvent);
    Profile::ChangeCoins(-Required(SpendCoins, 1), "", "");
    Profile::SetTickets(9); // the goods, given after the coins were taken
    EXPECT_EQ(completed.Count, 2);
    EXPECT_EQ(achievements.Get(CompleteAchievements).Amount, 2);
    EXPECT_EQ(achievements.GetFirstNotTakenIndex(), static_cast<int>(SpendCoins));
    // Nothing may be stored between payment and goods, or a stop at that moment would leave a save
    // with the coins gone and no tickets. The save waits for the next step and then holds both.
    EXPECT_EQ(run.SavedValue(Profile::Key), "");
    run.Step();
    EXPECT_EQ(FromXml<ProfileData>(run.SavedValue(Profile::Key)).Tickets, 9);

    achievements.Give(SpendCoins, 1000000);
    EXPECT_EQ(achievements.Get(SpendCoins).Amount, Required(SpendCoins, 2));
    achievements.Give(SecretScore, 1);
    run.ExpectErrors("Secret Achievement wrong place <SecretScore>");
    achievements.GiveOneLevel(RevealJack);
    // Three levels of SpendCoins and one of RevealJack make 4.
    EXPECT_EQ(achievements.GetCompletedCount(), 4);
}

TEST(AchievementRules, SecretsJudgeByTheirOwnBound)
{
    DataRun run;
    // How far from the requirement a result just misses, and just hits.
    for (const auto& [type, miss, hit] :
         {std::tuple{SecretFastFind, 1, 0}, {SecretStars, 0, -1}, {SecretScore, -1, 0}, {SecretEnergy, -1, 0}})
    {
        Profile::AchievementsData().GiveSecret(type, Required(type) + miss);
        EXPECT_EQ(LevelOf(type), 0) << EnumName(type);
        Profile::AchievementsData().GiveSecret(type, Required(type) + hit);
        EXPECT_EQ(LevelOf(type), 1) << EnumName(type);
    }
}

TEST(AchievementRules, RunsAreBrokenByAMissOrByADay)
{
    DataRun run;
    AchievementsData& achievements = Profile::AchievementsData();
    // The 3 breaks the run of two, so the final 0 counts as the first of a new one.
    for (const int misses : {0, 0, 3, 0})
        achievements.GiveSecret(SecretNoMistake, misses);
    EXPECT_EQ(achievements.Get(SecretNoMistake).Amount, 1);

    achievements.GiveSecret(SecretFindItems, Required(SecretFindItems) - 1);
    achievements.GiveSecret(SecretSearchEpisodes, "Office");
    for (int day = 0; day < Required(PlayEveryDay) + 1; ++day)
    {
        run.Away(86400 - 1);
        run.Away(2);
    }
    EXPECT_EQ(LevelOf(PlayEveryDay), 1);
    run.Away(90000);
    EXPECT_EQ(achievements.Get(PlayEveryDay).Amount, Required(PlayEveryDay));

    // Before the days passed, the count was one short of the requirement. A plain 5 now shows that
    // the old count was dropped. "Office" was forgotten in the same way, so one more episode is
    // needed after the loop.
    achievements.GiveSecret(SecretFindItems, 5);
    EXPECT_EQ(achievements.Get(SecretFindItems).Amount, 5);
    for (int episode = 1; episode < Required(SecretSearchEpisodes); ++episode)
        achievements.GiveSecret(SecretSearchEpisodes, Profile::GetEpisode(episode).ID);
    EXPECT_EQ(LevelOf(SecretSearchEpisodes), 0);
    achievements.GiveSecret(SecretSearchEpisodes, "Episode_12");
    EXPECT_EQ(LevelOf(SecretSearchEpisodes), 1);
}

TEST(AchievementRules, TheGamesServiceIsToppedUpInItsOwnSteps)
{
    DataRun run;
    DataBase::MetagameConfig().AchievementConfigs[static_cast<int>(SpendCoins)].Levels[0].Required = 10000;
    // The second argument acts as a percentage already reached. The results fit ten steps of 1000:
    // 7500 makes 7 full steps, 20 percent is 2, so 5 are missing. At 80 percent the 8 steps exceed
    // the 7, and the answer is 0, not negative.
    EXPECT_EQ(AchievementsData::GetMissingSteps({SpendCoins, 7500}, 20), 5);
    EXPECT_EQ(AchievementsData::GetMissingSteps({SpendCoins, 7500}, 80), 0);
    EXPECT_EQ(AchievementsData::GetMissingSteps({FindItem, 99999}, 50), Required(FindItem) / 2);
}

TEST(QuestRules, QuestsSpawnByTheClockOnSlotsAndTypesOfTheirOwn)
{
    DataRun run;
    CityQuestsData& quests = Profile::CityQuestsData();
    Profile::UnlockLocation("Office", "laboratory");
    Profile::Data().Tutorial = 16;
    quests.GenerateQuests();
    EXPECT_TRUE(quests.CityQuests.empty());

    quests.GenerateTutorialQuest();
    const double start = quests.LastTime;
    EXPECT_EQ(quests.CityQuests.at(0)->Locations.at(1).Locations,
              (std::vector<StringStringPair>{{"Office", "laboratory"}}));
    Profile::Data().Tutorial = 17;
    // One quest comes every 10800 seconds: 28800 holds two whole periods, which add two quests.
    // LastTime moves by 21600 only, so the remaining 7200 seconds count towards the next one.
    run.Away(28800);
    EXPECT_EQ(quests.CityQuests.size(), 3u);
    EXPECT_EQ(quests.LastTime, start + 21600);

    run.Away(1000000);
    std::set<int> slots;
    std::set<CityQuestType> types;
    for (const CityQuestPtr& quest : quests.CityQuests)
    {
        slots.insert(quest->MapLocationIndex);
        types.insert(quest->Config().ID);
    }
    EXPECT_EQ(slots, (std::set{0, 1, 2, 3, 4}));
    EXPECT_EQ(types.size(), 5u);
}

TEST(QuestRules, AFinishedQuestPaysAndIsReplacedFromItsOwnEvent)
{
    DataRun run;
    CityQuestsData& quests = Profile::CityQuestsData();
    quests.GenerateTutorialQuest();
    Profile::Data().Tutorial = 20;
    EXPECT_FALSE(quests.HasAllTutorialItems());
    Profile::GiveInventoryItem(1);

    const int badges = quests.CityQuests[0]->Config().Badges;
    // The handler adds to the same list that Complete is taking the quest from, so the removal has
    // to withstand new quests arriving during the event.
    quests.CityQuests[0]->RemovedEvent.Add([&] { quests.GenerateQuests(); });
    quests.PayAward(*quests.CityQuests[0]);
    quests.Complete(quests.CityQuests[0]);
    EXPECT_EQ(Profile::Badges(), badges);
    EXPECT_EQ(std::ranges::max(quests.InventoryAmount), 0);
    ASSERT_EQ(quests.CityQuests.size(), 1u);
    EXPECT_EQ(quests.CityQuests[0]->Config().ID, CityQuestType::Swat);
}

TEST(QuestRules, ATypeWithoutAVariantIsSkipped)
{
    DataRun run;
    std::erase_if(DataBase::MetagameConfig().CityQuestsConfig.Configs,
                  [](const auto& quest) { return quest.ID == CityQuestType::Dog; });
    Profile::Data().Tutorial = 17;
    Profile::CityQuestsData().GenerateQuests();
    run.ExpectErrors("No config for quest type: Dog");
    EXPECT_TRUE(Profile::CityQuestsData().CityQuests.empty());
    // The turn passes on although no quest was made, so one missing config does not block the
    // types after it.
    EXPECT_EQ(Profile::CityQuestsData().NextQuest, CityQuestType::Swat);
}

TEST(RoomRules, ProgressOpensPremiumObjectsAndSpeedsUpEnergy)
{
    DataRun run;
    CustomizationData& rooms = Profile::CustomizationData();
    auto& groups = rooms.Locations[0].Groups;
    auto& configs = DataBase::MetagameConfig().CustomizationLocations[0].Groups;
    EXPECT_TRUE(rooms.GetAvailablePremiumItems().empty());

    groups[0].Fixed = groups[1].Fixed = true;
    groups[2].ObjectIDs = {1, 2};
    groups[2].ObjectID = 2;
    const auto pool = rooms.GetAvailablePremiumItems();
    ASSERT_EQ(pool, (std::vector<CustomizationPair>{{CustomizationName::KateOffice, 2, 3},
                                                    {CustomizationName::KateOffice, 3, 6}}));
    rooms.UnlockPremiumItem(pool[0]);
    rooms.UnlockPremiumItem(pool[0]);
    run.ExpectErrors("Item already added CustomizationPair: KateOffice | 2 | 3");
    rooms.UpdateNotificationCounters();
    EXPECT_EQ(rooms.Locations[0].GetTotalActions(), 3);
    EXPECT_EQ(rooms.Locations[0].NotificationCount, static_cast<int>(groups.size()) - 3);

    // The numbers fit a base of 120 seconds with the decrease spread over 100 energy: 1800 takes
    // off 18 and leaves 102. Below, 20000 would take off 200, more than the base, and energy then
    // stays full even after spending.
    configs[2].Items[1].DecreaseSeconds = 1800;
    rooms.UpdateDecreaseTime();
    EXPECT_EQ(Profile::OneEnergyRecoveryTime(), 102);
    configs[2].Items[1].DecreaseSeconds = 20000;
    Profile::Data().Energy = 3;
    rooms.UpdateDecreaseTime();
    Profile::ChangeEnergy(-15, "");
    EXPECT_EQ(Profile::Energy(), 100);
}

TEST(JournalRules, AReplayedEntryAddsNothing)
{
    JournalData journal;
    journal.Add("Episode_1", "journal_1", true);
    journal.Add("Episode_1", "journal_1", true);
    journal.Add("Episode_1", "journal_2", false);
    journal.Add("Episode_2", "journal_1", true);
    // The values fit a running entry number: Episode_1 has two different entries, so Episode_2
    // begins at 3. Counting the replay would have made it 4.
    EXPECT_EQ(journal.Table, (std::vector<StringIntPair>{{"Episode_1", 1}, {"Episode_2", 3}}));
}
}
}
