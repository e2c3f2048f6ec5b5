/*
 * Checks the shop's rules for challenges, gifts, events, the miner, the pig bank, sales, prices
 * and lootboxes on the data objects themselves, with no window opened. Tests that touch the
 * profile create a DataRun first, then change Profile fields in place and call the rule. Time is
 * handed over as a number instead of being waited for. Steps within a test build on each other,
 * since one profile carries its state from check to check.
 */
#include "Platform/Clock.h"
#include "Scripts/Shop/Lootbox/OpenLootbox.h"
#include "Tests/Support/DataRun.h"

namespace Lanternfold
{
namespace
{
TEST(ChallengeRules, EverySetHasFiveModesFivePlacesAndOneFlashlight)
{
    DataRun run;
    for (int draw = 0; draw < 100; ++draw)
    {
        std::set<LocationGameType> modes;
        std::set<int> places;
        std::vector<LocationGameType> inTheDark;
        for (const LocationGameIntanceConfig& stage : DailyChallengeData::GetConfigs())
        {
            modes.insert(stage.TypeConfig.GameType);
            places.insert(stage.DailyChallengeIndex);
            if (stage.TypeConfig.Flashlight)
                inTheDark.push_back(stage.TypeConfig.GameType);
        }
        // With five stages neither set can grow past five, so the sum is 10 only if no mode and no
        // place repeats. One repeated mode would give 4 + 5 = 9.
        ASSERT_EQ(modes.size() + places.size(), 10u);
        // Has to be an ASSERT, because the next line reads element 0 and an empty list has none.
        ASSERT_EQ(inTheDark.size(), 1u);
        ASSERT_LE(inTheDark[0], LocationGameType::Icons);
    }
}

TEST(ChallengeRules, ADayHoldsTwoRunsAndThenAWait)
{
    DataRun run;
    DailyChallengeData& challenge = Profile::DailyChallengeData();
    challenge.Generate(false);
    EXPECT_TRUE(challenge.Configs.empty() && challenge.IsAvailable());
    Profile::Data().Tutorial = 28;
    challenge.Generate(false);

    challenge.Complete();
    EXPECT_EQ(challenge.ChallengeState, DailyChallengeState::CompletedForEnergy);
    EXPECT_EQ(challenge.Configs.size(), 5u);
    challenge.Update(400);
    challenge.Complete();
    challenge.Generate(false);
    EXPECT_FALSE(challenge.IsAvailable());
    // A day of 86400 seconds less the 400 between the two runs: the second completion does not
    // restart the wait.
    EXPECT_EQ(challenge.NextTimer, 86000);

    run.Away(90000);
    EXPECT_EQ(challenge.ChallengeState, DailyChallengeState::NotPlayed);
    EXPECT_EQ(challenge.Configs.size(), 5u);
}

TEST(ChallengeRules, ScoresAndTimesConvertToTheMillisecond)
{
    // The score is the milliseconds left of 360 seconds: 360 - 359.877 = 0.123, so 123, and a run
    // of 361 seconds goes negative. The way back is 360000 - 123 = 359877 ms, which reads 5:59 and
    // 877.
    EXPECT_EQ(DailyChallengeConfig::TimeToScore(359.877f), 123);
    EXPECT_EQ(DailyChallengeConfig::TimeToScore(361), -1000);
    EXPECT_EQ(DailyChallengeConfig::ScoreToTime(123, false), "5:59");
    EXPECT_TRUE(DailyChallengeConfig::ScoreToTime(123, true).ends_with(":877"));
}

TEST(GiftRules, TheCalendarRunsForTwentyFiveDaysAndCountsMissedOnes)
{
    DataRun run;
    const DailyGiftConfig& config = DataBase::MetagameConfig().DailyGiftConfig;
    Profile::UpdateDailyGift(config.SecondsPerDay * 2.5f);
    EXPECT_EQ(Profile::Data().DailyGiftState, DailyGiftState::Available);
    // One day of the two and a half makes the gift available, and the other one and a half stay in
    // the timer.
    EXPECT_EQ(Profile::Data().DailyGiftTimer, config.SecondsPerDay * 1.5f);
    // Addresses are compared, so these lookups must return the configuration's own entries and not
    // equal copies.
    EXPECT_EQ(config.GetMissConfig(7, 6), &config.WeekMissConfigs[2].MissDaysConfig[3]);
    EXPECT_EQ(config.GetDayGift(4), &config.FirstWeekConfig[4]);
    EXPECT_EQ(config.GetDayGift(7), &config.NextWeeksConfig[2]);

    for (int day = 1; day <= 25; ++day)
        EXPECT_EQ(Profile::TakeDailyGift(), day == 25);
    EXPECT_EQ(Profile::Data().DailyGiftDay, 0);
}

TEST(EventRules, DatesRepeatEveryYear)
{
    struct Case
    {
        const char *Start, *End, *Now;
        // Empty when the event is not running, which differs from 0, the last instant at which it
        // still is.
        std::optional<double> DaysLeft;
    };
    // December 25 to January 10 is 6 + 10 = 16 days, across New Year. The end is midnight at the
    // start of its day, so one second later nothing is left. February 29 becomes the 28th in 2021,
    // hence 1 day from the 27th. An event does not run before the year of its start date, and a
    // month 15 gives no event at all.
    const Case cases[] = {
        {"12/20/2018", "01/10/2019", "2021-01-05T00:00:00", 5}, {"12/20/2018", "01/10/2019", "2021-12-25T00:00:00", 16},
        {"12/20/2018", "01/10/2019", "2021-01-10T00:00:00", 0}, {"12/20/2018", "01/10/2019", "2021-01-10T00:00:01", {}},
        {"02/20/2020", "02/29/2020", "2021-02-27T00:00:00", 1}, {"10/15/2030", "11/10/2030", "2026-10-20T00:00:00", {}},
        {"15/10/2018", "11/10/2018", "2026-10-20T00:00:00", {}}};
    for (const Case& test : cases)
    {
        const auto left = EventConfig{.StartDate = test.Start, .EndDate = test.End}.GetTimeLeft(
            DateTime::Parse(test.Now)->ToSeconds());
        EXPECT_EQ(left ? std::optional(*left / 86400) : std::nullopt, test.DaysLeft)
            << test.Start << " at " << test.Now;
    }
}

TEST(MinerRules, DaysNeverStackAndTheChainEndsOnTheThirdOffer)
{
    DataRun run;
    MinerData& miner = Profile::Data().MinerData;
    const float day = DataBase::MetagameConfig().MinerConfig.SecondsPerDay;
    miner.StartWork();
    miner.Update(100);
    EXPECT_FALSE(miner.HasAward);
    miner.Update(3 * day);
    EXPECT_TRUE(miner.HasAward);
    EXPECT_EQ(miner.Day, 3);
    // After 3 days and 100 seconds three days are counted and the next has 100 seconds behind it.
    // HasAward is a single flag, so those days leave one award.
    EXPECT_EQ(miner.Timer, day - 100);

    // The rows share one miner, so their order matters: the state left by one is where the next
    // begins.
    for (const auto& [state, product] : {std::pair{MinerState::Sale, "miner_2_sale"},
                                         {MinerState::Sale, "miner_3_sale"},
                                         {MinerState::Usual, "miner_3"}})
    {
        miner.StartWork();
        miner.Update(100 * day);
        EXPECT_EQ(miner.State, state);
        EXPECT_EQ(miner.GetProductConfig()->ID, product);
    }
}

TEST(PigBankRules, ItFillsIsBoughtOrIsBrokenForGood)
{
    DataRun run;
    PigBankData& pig = Profile::Data().PigBankData;
    Profile::Data().Diamonds = 0;
    EXPECT_EQ(pig.AddWin(), 0);
    pig.State = PigBankState::Collect;
    int wins = 0;
    while (pig.AddWin() > 0)
        ++wins;
    EXPECT_EQ(wins, 8);
    EXPECT_EQ(pig.Timer, 86400);

    pig.Buy();
    // Buying lets the full bank collect again, while after Break it takes nothing although it is
    // not full.
    EXPECT_EQ(pig.AddWin(), 25);
    pig.Break();
    EXPECT_EQ(pig.AddWin(), 0);
    EXPECT_EQ(Profile::Diamonds(), 210);
}

TEST(SaleRules, ASaleStartsOnlyForThoseItIsMeantFor)
{
    DataRun run;
    SaleData& sales = Profile::SaleData();
    sales.MadeAnyPurchase = true;
    EXPECT_FALSE(sales.TryStart("Sale1"));
    EXPECT_TRUE(sales.TryStart("Sale2"));
    EXPECT_FALSE(sales.TryStart("Sale4"));
    // Ended first, so that a running sale plays no part in the answers below.
    sales.End();
    sales.MadeCoinOrGemsPurchase = true;
    EXPECT_FALSE(sales.TryStart("Sale2"));
    EXPECT_TRUE(sales.TryStart("Sale4"));

    const SaleConfig& page = *DataBase::MetagameConfig().GetSaleConfig(sales.GetGonfig()->SaleConfigIDs.at(0));
    const int hints = Profile::Hints();
    sales.GivePage(page);
    EXPECT_EQ(Profile::Hints(), hints + page.HintCount + page.BonusHintCount);
    // The purchase flags are the same as when Sale4 last started, so it is the page given that
    // stops it now.
    sales.End();
    EXPECT_FALSE(sales.TryStart("Sale4")) << "it has no page left to sell";
}

TEST(ProductRules, TheFallbackPriceDropsOnlyAWholeZeroTail)
{
    // The zeros go as a pair or not at all: 10.50 keeps its last one, and 100.00 loses none before
    // the point.
    for (const auto& [price, text] : {std::pair{5.0f, "$5"}, {4.99f, "$4.99"}, {10.5f, "$10.50"}, {100.0f, "$100"}})
        EXPECT_EQ(ProductConfig{.Price = price}.GetPrice(), text);
}

TEST(LootboxRules, EachHeldElementIsPaidOnce)
{
    DataRun run;
    Profile::Data().Coins = 0;
    // Foods has one name, so both portions are Burgers whatever is drawn.
    OpenLootbox box({.Name = "tin", .Coins = 30, .FoodCount = 2, .Foods = {"Burger"}});
    EXPECT_FALSE(box.Take(LootboxElement::Diamonds));
    EXPECT_TRUE(box.Take(LootboxElement::Coins));
    EXPECT_FALSE(box.Take(LootboxElement::Coins));
    box.TakeAll();
    EXPECT_EQ(Profile::Coins(), 30);
    EXPECT_EQ(Profile::FoodGet("Burger")->Value, 2);
    EXPECT_EQ(Profile::CollectionsData().Cards.size(), 1u) << "with no room object to be had, a card comes instead";
}

TEST(LootboxRules, CardsNeverRepeatAndGiveWayToRoomObjects)
{
    DataRun run;
    const LootboxConfig cards{.CollectionCardProbability = 1};
    auto& groups = Profile::CustomizationData().Locations[0].Groups;
    groups[0].Fixed = groups[1].Fixed = true;
    EXPECT_TRUE(OpenLootbox({.CollectionCardProbability = -1}).RoomObject());

    // Runs once more than there are cards: with N cards, N boxes use them up and box N + 1 has to
    // give a room object, the one counted in groups[2].
    for (std::size_t opened = 0; opened <= DataBase::MetagameConfig().CollectionConfigs.size(); ++opened)
        OpenLootbox(cards).TakeAll();
    EXPECT_FALSE(Profile::CollectionsData().CanGiveCollectionCard());
    EXPECT_EQ(groups[2].AvailablePremiumIDs.size(), 1u);
    EXPECT_TRUE(OpenLootbox(cards).Pending().empty());
}
}
}
