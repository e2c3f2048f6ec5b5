/*
 * Plays are brought to their end by running out of time, by leaving through the pause window or by
 * winning, and the windows and the profile are checked afterwards. Each test first edits the
 * shared configuration and the profile, then opens the play, then acts through PlayRun as a player
 * would. Clocks are compared before and after a window is open to show whether time stood still.
 * Amounts of coins, energy, hints or diamonds are read before the step that changes them, so the
 * checks rest on differences and not on what a new profile holds.
 */
#include "Engine/Core/Numbers.h"
#include "Engine/Core/Strings.h"
#include "Engine/Media/Audio.h"
#include "Engine/Scene/SceneManager.h"
#include "PlayRun.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Data/Profile/LocationData.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Modes/GameHogDialog.h"
#include "Scripts/Play/Windows/LooseDialog.h"
#include "Scripts/Play/Windows/PauseDialog.h"
#include "Scripts/Play/Windows/ReplayDialog.h"
#include "Scripts/Play/Windows/ResultDialog.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
using Mode = LocationGameType;

namespace
{
// Waits at most a minute for the window and then lets it settle, so that its buttons can be
// tapped. A failed ASSERT leaves only this helper; the calling test goes on.
void WaitForTimeOut(PlayRun& game)
{
    ASSERT_TRUE(game.WaitUntil([] { return LooseDialog::Instance->IsVisible(); }, 60));
    game.Settle();
}

// Five finds in one combo: 22 500 points.
LocationGameIntanceConfig& SelectShortSearch()
{
    // The config is held and returned by reference, so what a caller sets on the result, such as
    // the time, counts for the play opened next.
    LocationGameIntanceConfig& config = PlayRun::Select(Mode::Words);
    // Three items of the lowest difficulty and two of the next make five finds, worth 1500 + 3000
    // + 4500 + 6000 + 7500 = 22 500.
    config.BaseConfig.RequiredItems = {3, 2, 0, 0, 0};
    return config;
}
}

TEST(TimeOut, IsContinuedReplayedAndLeftOnEveryShapeOfScreen)
{
    for (const auto& [width, height] : PlayRun::Screens)
    {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        PlayRun game(width, height);
        SelectShortSearch().TypeConfig.Time = 5;
        game.OpenAndStart();
        game.Find();
        const int diamonds = Profile::Diamonds(), cost = DataBase::MetagameConfig().AdditionalSecondsCost;
        WaitForTimeOut(game);
        game.Choose(LooseDialog::Instance, "Buy");
        EXPECT_NEAR(game.Play()->TimeLeft(), 29.2, 0.2);

        WaitForTimeOut(game);
        // The back key on this window does not leave the play but leads on to the replay window,
        // where more time can still be bought.
        game.Back();
        game.Settle();
        // One of five items has been found, which is 20%.
        EXPECT_TRUE(game.Shows("20%"));
        game.Choose(ReplayDialog::Instance, "Buy");
        // Time was bought twice, once in each window, at the same cost.
        EXPECT_EQ(Profile::Diamonds(), diamonds - 2 * cost);
        game.Find();
        // The second find leaves three of five, so the first one outlived both purchases. A
        // replay, further down, starts again with all five.
        EXPECT_EQ(game.Play()->Remaining(), 3);

        WaitForTimeOut(game);
        game.Choose(LooseDialog::Instance, "Close");
        // Energy is read just before the replay, which is the step that has to pay for it.
        const int energy = Profile::Energy();
        game.Choose(ReplayDialog::Instance, "Replay");
        EXPECT_EQ(Profile::Energy(), energy - GameOptions::EnergyPlayCost);
        game.Settle();
        game.Start();
        EXPECT_EQ(game.Play()->Remaining(), 5);

        WaitForTimeOut(game);
        game.Choose(LooseDialog::Instance, "Close");
        game.Back();
        EXPECT_TRUE(game.WaitForScene("Lobby"));
    }
}

TEST(TimeOut, WaitsUntilThePlayHasBegun)
{
    PlayRun game;
    for (const Mode mode : {Mode::Words, Mode::Differences, Mode::Mozaic, Mode::Cards})
    {
        // With no time at all the clock is out from the beginning. The start window must still
        // come up and give way to the play, or Start would fail before the loss is shown.
        game.Select(mode).TypeConfig.Time = 0;
        game.OpenAndStart();
        WaitForTimeOut(game);
        game.Choose(LooseDialog::Instance, "Buy");
        // Time bought after such a start must be enough for a whole win in each of these modes.
        EXPECT_TRUE(game.Win()) << EnumName(mode);
    }
}

TEST(TimeOut, OpensTheShopAgainAndAgainAfterAVisitToTheHintShop)
{
    PlayRun game;
    // Without hints the hint button leads to the hint shop, and without diamonds the offer of more
    // time leads to the diamond shop.
    Profile::SetHints(0);
    Profile::Data().Diamonds = 0;
    game.Select(Mode::Words).TypeConfig.Time = 3;
    game.OpenAndStart();
    game.Choose(game.Play(), "Hint");
    // Five seconds are more than the three the play has, so the clock must stand still while the
    // shop is open.
    game.Wait(5);
    EXPECT_EQ(TopDialog::Instance->CurrentPanel(), TopDialog::PanelType::Hint);
    EXPECT_GT(game.Play()->TimeLeft(), 2);
    game.Back();

    WaitForTimeOut(game);
    // The second visit shows that closing the shop leaves the lost play's window in working order.
    for (int visit = 0; visit < 2; ++visit)
    {
        game.Choose(LooseDialog::Instance, "Buy");
        EXPECT_EQ(TopDialog::Instance->CurrentPanel(), TopDialog::PanelType::Shop);
        game.Back();
        game.Settle();
        EXPECT_FALSE(game.IsBlocked());
    }
    EXPECT_EQ(Profile::Diamonds(), 0);
}

TEST(Pause, StopsTheClockAndComesWithTheBackKeyAndTheBackground)
{
    PlayRun game;
    game.Select(Mode::Words);
    game.OpenAndStart();
    // The time is compared exactly, so not even a frame may pass between here and the check after
    // the pause.
    const float left = game.Play()->TimeLeft();
    game.Away(100);
    game.Wait(10);
    // A tap where an item lies must not reach the picture while the pause window is up.
    game.Find();
    EXPECT_EQ(game.Play()->TimeLeft(), left);
    EXPECT_EQ(game.Play()->Score(), 0);

    // This press closes the pause window that came with the background, and the clock runs again;
    // the next one opens it.
    game.Back();
    game.Settle();
    EXPECT_LT(game.Play()->TimeLeft(), left);
    game.Back();
    game.Settle();
    game.Choose(PauseDialog::Instance, "Exit");
    EXPECT_TRUE(game.WaitForScene("Lobby"));
    // A play left from the pause window is not booked as an attempt.
    EXPECT_EQ(Profile::Location()->TotalAttempts, 0);
}

TEST(Pause, HoldsTheTickingOfTheLastSecondsWhereItWas)
{
    PlayRun game;
    int started = 0;
    // The comparison adds one for each start of the ticking sound and nothing for other sounds. A
    // sound that was started afresh after the pause would make it two.
    Audio::PlayedEvent.Add(&game, [&started](const std::string& path) { started += path == "Audio/Effects/Timer"; });
    game.Select(Mode::Words).TypeConfig.Time = 21;
    game.OpenAndStart();
    const Ref<AudioSource> ticking = LocationAPI::Instance->AudioTimer;
    const Ref<Animation> warning = GameHogDialog::Instance->Layout->TimerAnim;
    // The warning must be some way into its animation. If it were held at zero, starting over
    // could not be told from going on.
    ASSERT_TRUE(game.WaitUntil([&] { return warning->IsPlaying() && warning->DefaultState()->Time > 0.3f; }));
    ASSERT_TRUE(ticking->IsPlaying());

    game.Back();
    game.Wait(30);
    EXPECT_TRUE(ticking->IsPaused());
    EXPECT_FALSE(warning->IsPlaying());
    const float held = warning->DefaultState()->Time;
    // A value that no animation time can equal: if the window never reports that it closed, the
    // comparison fails.
    float resumed = -1;
    // The time is taken at the moment of closing, because after Settle the animation has already
    // moved on.
    PauseDialog::Instance->ClosedEvent.Add(&game, [&] { resumed = warning->DefaultState()->Time; });
    game.Back();
    game.Settle();
    EXPECT_EQ(resumed, held);
    EXPECT_TRUE(warning->IsPlaying());
    EXPECT_TRUE(ticking->IsPlaying());
    EXPECT_EQ(started, 1);
}

TEST(Result, BooksEverythingOnceWheneverItIsSkipped)
{
    // The skip comes at different points of the count, from the very start to a wait so long that
    // there may be nothing left to skip.
    for (const double watched : {0.0, 2.3, 5.0, 7.0, 12.0})
    {
        SCOPED_TRACE(watched);
        PlayRun game;
        MetagameConfig& config = DataBase::MetagameConfig();
        // At 1000 points a coin, 28 000-odd points give 28 coins. The bonus of -10% is -2.8, shown
        // as -3, which leaves 25.
        config.ScoreToCoinConversionCost = 1000;
        config.ReputationConfig.CoinBonus = {-10, -10, -10};
        config.LocationStageConfigs[0].Configs[0].RequiredScore = 100;
        config.LocationStageConfigs[0].Configs[1].RequiredScore = 200;
        config.LocationStageConfigs[0].Configs[2].RequiredScore = 10000;
        config.LocationStageConfigs[0].Configs[1].Experience = 7;
        Profile::Data().PigBankData.State = PigBankState::Collect;
        SelectShortSearch().TypeConfig.Time = 60;
        const int coins = Profile::Coins(), experience = Profile::Experience();
        Plays::Open(game);
        ASSERT_TRUE(game.WinToResult());
        // The find is in the inventory as soon as the window is up, before anything has been
        // counted or skipped.
        EXPECT_EQ(Profile::CityQuestsData().InventoryAmount[0], 1);
        const int total = 22500 + CeilToInt(100 * game.Play()->TimeLeft());
        // The sums below hold for 28 coins only. That takes at least 55 of the 60 seconds left,
        // since 22 500 + 5500 = 28 000; a slower win stops here.
        ASSERT_EQ(total / 1000, 28);

        game.Wait(watched);
        // The skip shows as a button where the OK will come.
        const bool counting = !ResultDialog::Instance->OkButton->IsActive();
        EXPECT_EQ(ResultDialog::Instance->SkipHint->IsActive(), counting);
        if (counting)
            game.Choose(ResultDialog::Instance, "SkipHint");
        EXPECT_FALSE(ResultDialog::Instance->SkipHint->IsActive());
        EXPECT_EQ(ResultDialog::Instance->ProgressCaption->Text(), "100.00%");
        EXPECT_EQ(ResultDialog::Instance->CoinsBonusCaption->Text(), " -3<sprite=3>");
        const LocationData& location = *Profile::Location();
        // The total is over all three limits set above, yet one play ends on SubStage 1, with the
        // experience of that entry alone.
        EXPECT_EQ(location.TotalScore, total);
        EXPECT_EQ(std::tuple(location.Stage, location.SubStage, location.GameCounter, location.TotalAttempts),
                  std::tuple(0, 1, 0, 1));
        EXPECT_EQ(Profile::Coins(), coins + 25);
        EXPECT_EQ(Profile::Experience(), experience + 7);
        EXPECT_EQ(Profile::Data().PigBankData.Diamonds, config.PigBankConfig.GemsForWin);
        game.Choose(ResultDialog::Instance, "OK");
        EXPECT_TRUE(game.WaitForScene("Lobby"));
    }
}

TEST(Result, ACompletedStageOpensItsLootboxAndAnUnknownOneIsPassedOver)
{
    PlayRun game;
    // The passes build on each other: each needs the profile at the stage that the one before has
    // completed.
    for (const int stage : {0, 1, 2})
    {
        SCOPED_TRACE(stage);
        LocationStageConfig& config = DataBase::MetagameConfig().LocationStageConfigs[stage];
        if (stage == 1)
            config.AwardLootbox = "wooden";
        SelectShortSearch();
        Profile::Location()->SubStage = CountOf(config.Configs) - 1;
        // One point short of the last requirement, so any score completes the stage.
        Profile::Location()->TotalScore = config.Configs.back().RequiredScore - 1;
        Plays::Open(game);
        ASSERT_TRUE(game.WinToResult());
        // The last stage is skipped to: the location is complete, and has no bar left to fill.
        if (stage == 2)
            game.Choose(ResultDialog::Instance, "Skip");
        else
            game.Wait(12);
        EXPECT_EQ(Profile::Location()->Stage, stage + 1);
        EXPECT_EQ(ResultDialog::Instance->Progress->Owner()->IsActive(), stage < 2);
        EXPECT_EQ(ResultDialog::Instance->Progress->FillAmount, Profile::Location()->GetStagePercent());
        game.Choose(ResultDialog::Instance, "OK");
        // The number of taps a lootbox takes is left open, so it is tapped until the play's scene
        // closes, forty times at most. Stage 1 names a lootbox without a layout and must reach the
        // lobby with no tap at all.
        for (int tap = 0; stage != 1 && tap < 40 && SceneManager::IsOpen("Hog"); ++tap)
        {
            EXPECT_TRUE(tap > 0 || TopDialog::Instance->LootboxPanel->IsVisible());
            game.Tap(Vec2(640, 400));
            game.Settle();
        }
        EXPECT_TRUE(game.WaitForScene("Lobby"));
    }
    game.ExpectErrors("No lootbox layout <wooden>");
}

TEST(Result, AVideoMultipliesTheCoins)
{
    PlayRun game;
    // Level zero makes the video available to any player.
    DataBase::MetagameConfig().CoinsForVideoPlayerLevel = 0;
    for (LocationGameConfig& stage : DataBase::MetagameConfig().LocationStageConfigs[0].Configs)
        stage.Experience = 0;
    SelectShortSearch();
    const int before = Profile::Coins();
    Plays::Open(game);
    ASSERT_TRUE(game.WinToResult());
    game.Choose(ResultDialog::Instance, "Skip");
    // A skip shows the experience, even none.
    EXPECT_TRUE(ResultDialog::Instance->ExperiencePanel->Owner()->IsActive());
    EXPECT_EQ(ResultDialog::Instance->ExperienceCaption->Text(), "0");
    // The skip has already booked the coins, so this is the plain reward; the video must add the
    // same amount once more.
    const int earned = Profile::Coins() - before;
    game.Choose(ResultDialog::Instance, "Video");
    game.Wait(6);
    game.Back();
    EXPECT_TRUE(game.WaitForScene("Lobby"));
    EXPECT_EQ(Profile::Coins(), before + 2 * earned);
}

TEST(Result, FollowsTheClueOfAStoryPlayAndComesEvenWithoutOne)
{
    PlayRun game;
    // The empty string stands for a story play without a clue. Its first character is the
    // terminating zero, so the last check expects Found for "casket" only.
    for (const char* clue : {"", "casket"})
    {
        Profile::ActiveEpisode().SetClue(clue);
        Profile::SelectLocation("Office", "detective_room", true, -1);
        Plays::Open(game);
        ASSERT_TRUE(game.WinToResult());
        EXPECT_GT(game.Play()->TimeBonus(), 0);
        EXPECT_EQ(Profile::ActiveEpisode().ClueState == ClueState::Found, *clue != 0);
    }
}
}
