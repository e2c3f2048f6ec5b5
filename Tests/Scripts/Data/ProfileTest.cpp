/*
 * Exercises the player's live record through the static Profile calls: money, energy, levels,
 * reputation, episodes, locations, clues, research, ad limits and analytics. A test makes a
 * DataRun first, often sets fields directly through Profile::Data(), and then calls the method
 * whose effects it checks. RaiseCount, AnalyticsSpy and ExpectErrors watch those effects from
 * outside. Later expectations build on the state left by earlier calls, so their order matters.
 */
#include "Engine/Core/Files.h"
#include "Engine/Core/Resources.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Tests/Support/DataRun.h"

namespace Lanternfold
{
namespace
{
// Keeps each logged event as one string, name before a colon and arguments joined by commas, so
// that order and content are compared together. The handler writes through the captured pointer,
// so a copy of the spy would not receive the lines.
class AnalyticsSpy : public Referable
{
public:
    AnalyticsSpy()
    {
        CustomAnalytics::LogEvent.Add(this, [this](const std::string& name, const std::vector<std::string>& arguments) {
            Lines.push_back(name + ":" + Join(arguments, ","));
        });
    }

    std::vector<std::string> Lines;
};

TEST(Profile, SpendingCoinsIsAnnouncedAndCounted)
{
    DataRun run;
    const RaiseCount changed(Profile::CoinsChangedEvent);
    Profile::Data().Coins = 20;
    // A change of zero raises nothing, which is why two calls give a count of one. Spending is not
    // stopped at zero: 20 - 50 leaves -30, and the full 50 counts towards the achievement.
    Profile::ChangeCoins(0, "", "");
    Profile::ChangeCoins(-50, "", "");
    EXPECT_EQ(changed.Count, 1);
    EXPECT_EQ(Profile::Coins(), -30);
    EXPECT_EQ(Profile::AchievementsData().Get(AchievementType::SpendCoins).Amount, 50);

    Profile::GiveGameResource(GameResourceName::None, 1, "");
    Profile::GiveGameResource(GameResourceName::Burger, 2, "");
    EXPECT_EQ(Profile::FoodGet("Burger")->Value, 2);
    Profile::GiveGameResource(GameResourceType::Lootbox, 1, "", "");
    run.ExpectErrors("Can not give resource <Lootbox>");
}

TEST(Profile, EnergyRegeneratesToTheCapButGiftsOverfillAndCakeMakesItFree)
{
    DataRun run;
    // Regeneration stops at 100: from 95 only 5 of the offered 10 are added. While the cake timer
    // runs, the -20 costs nothing, and the gift of 30 goes past the cap to 130, after which
    // regeneration adds 0.
    Profile::Data().Energy = 95;
    EXPECT_EQ(Profile::EnergyIncrement(10, ""), 5);
    Profile::Data().CakeTimer = 10;
    Profile::ChangeEnergy(-20, "");
    Profile::ChangeEnergy(30, "");
    EXPECT_EQ(Profile::EnergyIncrement(10, ""), 0);
    EXPECT_EQ(Profile::Energy(), 130);
}

TEST(Profile, ALargerBarArrivesFull)
{
    DataRun run;
    const AnalyticsSpy analytics;
    Profile::Data().Energy = 60;
    Profile::SetSubscriptionEnergy(true);
    EXPECT_EQ(Profile::Energy(), 150);
    EXPECT_EQ(Profile::OneEnergyRecoveryTime(), 120);
    Profile::SetSubscriptionEnergy(false);
    EXPECT_EQ(Profile::Energy(), 150);
    Profile::SetExtendedEnergyBar(true);
    EXPECT_EQ(Profile::OneEnergyRecoveryTime(), 80);
    EXPECT_EQ(Join(analytics.Lines, " "),
              "subscription:Enabled,True subscription:Enabled,False extended_energy_bar:Enabled,True");
}

TEST(Profile, VipCostsRoundHalvesToEven)
{
    DataRun run;
    EXPECT_EQ(Profile::GetCost(20), 20);
    Profile::Data().VipProduct = true;
    // The discount is a quarter: 2 becomes 1.5 and rounds to 2, 6 becomes 4.5 and rounds to 4, 10
    // becomes 7.5 and rounds to 8. Rounding halves up would give 5 for the cost of 6.
    for (const auto& [full, reduced] : {std::pair{20, 15}, {2, 2}, {6, 4}, {10, 8}})
        EXPECT_EQ(Profile::GetCost(full), reduced) << full;
}

TEST(Profile, ExperienceGainsOneLevelAtATime)
{
    DataRun run;
    DataBase::MetagameConfig().PlayerExperience = {120, 300};
    Profile::Data().Energy = 40;
    // One call gains at most one level, even when the rest would pay for another: 500 - 120 leaves
    // 380, which is above the next 300. The level also brings 100 energy, from 40 to 140.
    Profile::SetExperience(500);
    EXPECT_EQ(Profile::Level(), 2);
    EXPECT_EQ(Profile::Experience(), 380);
    EXPECT_EQ(Profile::Energy(), 140);
    EXPECT_EQ(Profile::AchievementsData().Get(AchievementType::ReachPlayerLevel).Amount, 2);

    // This call passes the 300 and reaches level 3. The table has no further step, so the 999 is
    // not kept and experience reads 0.
    Profile::SetExperience(381);
    Profile::SetExperience(999);
    EXPECT_EQ(Profile::Level(), 3);
    EXPECT_EQ(Profile::Experience(), 0);
    EXPECT_EQ(DataBase::MetagameConfig().GetExperienceForLevel(3), 420);
}

TEST(Profile, ReputationIsClampedAndSetsTheMood)
{
    DataRun run;
    for (const auto& [value, mood] : {std::pair{24.9f, 0}, {25.0f, 1}, {75.0f, 1}, {75.1f, 2}})
    {
        Profile::SetReputation(value);
        EXPECT_EQ(Profile::GetReputationIndex(), mood) << value;
    }
    const RaiseCount changed(Profile::ReputationChangedEvent);
    // 103 is cut to the upper bound, so the increase that follows changes nothing and raises no
    // second event.
    Profile::SetReputation(103);
    Profile::IncreaseReputation();
    EXPECT_EQ(changed.Count, 1);
    EXPECT_EQ(DataBase::MetagameConfig().ReputationConfig.GetCoinBonus(15, 0), -2);
}

TEST(Profile, TheNextEpisodeFollowsTheBadges)
{
    DataRun run;
    const AnalyticsSpy analytics;
    const RaiseCount announced(Profile::EpisodeUnlockedEvent);
    const int price = DataBase::MetagameConfig().GetRequiredBadges(2);
    const EpisodeData& next = Profile::GetEpisode(2);

    Profile::ChangeBadges(price - 1, "", "");
    EXPECT_EQ(next.EpisodeState, EpisodeState::Locked);
    Profile::ActiveEpisode().Complete();
    Profile::UnlockEpisode(true);
    EXPECT_EQ(next.EpisodeState, EpisodeState::OpenedRequireBadges);
    Profile::ChangeBadges(1, "", "");
    Profile::UnlockEpisode(false);
    EXPECT_EQ(next.EpisodeState, EpisodeState::Opened);
    // Spending the badges closes the episode again. The three announcements match the three
    // changes of state, while analytics reports just the opening.
    Profile::ChangeBadges(-price, "", "");
    EXPECT_EQ(next.EpisodeState, EpisodeState::OpenedRequireBadges);
    EXPECT_EQ(announced.Count, 3);
    EXPECT_EQ(analytics.Lines, std::vector<std::string>{"episode_opened:id,Episode_2"});
}

TEST(Profile, TheLastEpisodeWaitsForTheCaseFileAndSurvivesAShortBadgeTable)
{
    DataRun run;
    // The table ends at index 2, so for episode 12 its last entry, 9, applies: 8 badges are not
    // enough and the ninth opens it.
    DataBase::MetagameConfig().EpisodeRequireBadges = {0, 1, 9};
    Profile::SetActiveEpisode(11);
    Profile::ActiveEpisode().Complete();
    Profile::ChangeBadges(8, "", "");
    EXPECT_EQ(Profile::GetEpisode(12).EpisodeState, EpisodeState::OpenedRequireJackClues);

    JackData& jack = Profile::JackData();
    jack.Setup(16, 6);
    Profile::Data().Coins = 5;
    EXPECT_TRUE(jack.ResearchNextClue());
    EXPECT_EQ(Profile::Coins(), 0);
    EXPECT_FALSE(jack.ResearchNextClue());
    Profile::Data().Coins = 100000;
    // The coins are set high so that the end of the clues stops this loop, not a lack of money as
    // in the refused call above.
    while (jack.ResearchNextClue())
        ;
    EXPECT_EQ(jack.Photos, 7);
    EXPECT_EQ(Profile::GetEpisode(12).EpisodeState, EpisodeState::OpenedRequireBadges);
    Profile::ChangeBadges(1, "", "");
    EXPECT_EQ(Profile::GetEpisode(12).EpisodeState, EpisodeState::Opened);
}

TEST(Profile, SelectingALocationPicksItsNextGame)
{
    DataRun run;
    LocationData& boat = *Profile::GetLocation("Episode_1", "boat");
    boat.Stage = 1;
    boat.SubStage = 2;
    boat.GameCounter = 5;
    const MetagameConfig& config = DataBase::MetagameConfig();
    const LocationGameConfig& rules = config.LocationStageConfigs[1].Configs[2];
    // The score lies halfway between the last requirement of the stage before and the one in these
    // rules. With 1000 and 2000 it would be 1500, and the stage percent 0.5.
    boat.TotalScore = (config.LocationStageConfigs[0].Configs.back().RequiredScore + rules.RequiredScore) / 2;

    Profile::SelectLocation("Episode_1", "boat", false, 7);
    EXPECT_EQ(Profile::Location(), &boat);
    EXPECT_EQ(Profile::CurrentLocationConfig->TypeConfig.GameType, rules.GameTypes[2].GameType);
    EXPECT_EQ(Profile::CurrentLocationConfig->BaseConfig.RequiredItems, rules.RequiredItems);
    EXPECT_EQ(GameOptions::InventoryItemID, 7);
    EXPECT_FLOAT_EQ(boat.GetStagePercent(), 0.5f);

    Profile::SelectLocation("Episode_1", "moon", false, -1);
    run.ExpectErrors("Location not found <moon>");
    EXPECT_EQ(Profile::Location(), nullptr);
    EXPECT_FALSE(Profile::CurrentLocationConfig);
}

TEST(Profile, AStoryPlayIsUntimedWordsInTheLocationsOwnLight)
{
    DataRun run;
    // The root must point at this folder before the selection, because the flashlight and the
    // variants come from the file written here.
    Resources::SetRoot(run.DataFolder());
    std::filesystem::create_directories(run.DataFolder() / "Locations/boat");
    Files::WriteAtomically(
        run.DataFolder() / "Locations/boat/location.json",
        R"({"ScenarioFlashlight": true, "LocationVariants": [{}, {"ElementVariant": 4}], "Groups": []})");
    Profile::GetLocation("Episode_1", "boat")->GameCounter = 1;

    Profile::SelectLocation("Episode_1", "boat", true, -1);
    const LocationGameTypeConfig& game = Profile::CurrentLocationConfig->TypeConfig;
    EXPECT_EQ(game.GameType, LocationGameType::Words);
    EXPECT_TRUE(game.Flashlight && !game.Timer);
    EXPECT_EQ(DataBase::Instance->GetLocationConfig("Episode_1", "boat")->GetVariant(9).ElementVariant, 4);
}

TEST(Profile, OneClueIsPendingAndBelongsToOneLocation)
{
    DataRun run;
    run.LoadEpisode("Episode_1");
    EpisodeData& episode = Profile::ActiveEpisode();
    episode.SetClue("note");
    episode.SetClue("cap");
    run.ExpectErrors("Previous clue not found: note, but new assigned cap");

    Profile::SelectLocation("Episode_1", "thorn", false, -1);
    EXPECT_FALSE(Profile::IsClueOnLocation());
    Profile::SelectLocation("Episode_1", "boat", false, -1);
    EXPECT_TRUE(Profile::IsClueOnLocation());
    episode.ClueID = Globals::MinigameClue;
    EXPECT_FALSE(Profile::IsClueOnLocation());
    episode.ClueID = "nothing";
    EXPECT_FALSE(Profile::IsClueOnLocation());
    run.ExpectErrors("Clue not found: nothing");
}

TEST(Profile, AResearchRunsOutOnce)
{
    DataRun run;
    run.LoadEpisode("Episode_1");
    EpisodeData& episode = Profile::ActiveEpisode();
    const RaiseCount updated(episode.ResearchData.OnUpdatedEvent);
    episode.GiveResearch("nothing");
    run.ExpectErrors("Reseach not found: nothing");
    EXPECT_EQ(episode.ResearchData.State, ResearchState::None);

    episode.GiveResearch("research_1");
    episode.GiveResearch("research_2");
    run.ExpectErrors("Research not finished <research_1>");
    EXPECT_NE(run.SavedValue(Profile::Key).find("research_1"), std::string::npos);
    episode.UpdateResearch(1e6f);
    // The research has already run out, so this update leaves the state at BeforeCompleted.
    episode.UpdateResearch(1);
    EXPECT_EQ(episode.ResearchData.State, ResearchState::BeforeCompleted);
    EXPECT_EQ(updated.Count, 2);
}

TEST(Profile, TheAdCapForgetsAfterADay)
{
    DataRun run;
    ProfileData& data = Profile::Data();
    // Five interstitials are shown at hours 0 to 4, and the clock then stands at hour 5. Another
    // 19 hours and 1 second puts the first just over 24 hours back, so it stops counting. Rewarded
    // videos are counted apart.
    for (int shown = 0; shown < 5; ++shown)
    {
        EXPECT_TRUE(data.CanShowVantixIntersitial());
        data.TrackVantixInterstitial();
        run.Away(3600);
    }
    EXPECT_FALSE(data.CanShowVantixIntersitial());
    EXPECT_TRUE(data.CanShowVantixRewardedVideo());
    run.Away(19 * 3600 + 1);
    EXPECT_TRUE(data.CanShowVantixIntersitial());
}

TEST(Analytics, ARichProfileOrNoneSendsNothing)
{
    DataRun run;
    const AnalyticsSpy analytics;
    Profile::Data().Diamonds = 4999;
    Profile::Data().Coins = 199999;
    CustomAnalytics::Log("one", "a", "1", "", "ignored");
    CustomAnalytics::Log("two", "a", "1", "b", "");
    Profile::Data().Diamonds = 5000;
    CustomAnalytics::Log("diamonds");
    // Diamonds go back to 0 so that the coins alone cause the silence; either limit is enough.
    Profile::Data().Diamonds = 0;
    Profile::Data().Coins = 200000;
    CustomAnalytics::Log("coins");
    Profile::Release();
    CustomAnalytics::Log("nobody");
    EXPECT_EQ(Join(analytics.Lines, " "), "one:a,1 two:a,1,b,");
}
}
}
