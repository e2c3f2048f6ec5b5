/*
 * Checks the frame around a minigame, not the puzzles: countdown, pause, paid and free skip,
 * restart, closing and the way back to the story. Wins are often produced by raising
 * CompletedEvent, which allows reports that come late or don't fit the pending clue. Outcomes are
 * read from the profile, the dialogs and the reported event lines.
 */
#include "Engine/Media/Audio.h"
#include "Scripts/Play/Windows/PauseDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Tests/Support/MinigameRun.h"
#include "Tests/Support/StoryRun.h"

namespace Lanternfold
{
namespace
{
std::string Countdown()
{
    return MinigameDialog::Instance->Timer->Text();
}

TEST(MinigameFrame, TheStorySendsThePlayerInAndGoesOnAfterTheWin)
{
    StoryRun game;
    game.LoadEpisode(5);
    const auto& records = EpisodeScriptConfig::Instance->Script->Records;
    // Episode 5 must contain such a record; its index less one becomes the place where the story
    // resumes.
    const auto load = std::ranges::find_if(
        records, [](const auto& record) { return record.ScriptAction == ScriptActionType::LoadMinigame; });
    // The record before it sets the clue.
    Profile::ActiveEpisode().Record = int(load - records.begin()) - 1;
    game.OpenLobby();
    ASSERT_TRUE(game.WaitForScene("Minigame_Episode_5_1"));
    // Act makes one move and returns false when it has none left. The limit of 100 keeps an
    // unsolvable board from looping forever.
    for (int move = 0; move < 100 && MinigamePlayer::Act(game); ++move)
        ;
    ASSERT_TRUE(game.WaitForScene("Lobby"));
    game.Wait(3);
    EXPECT_EQ(Profile::ActiveEpisode().ClueID, "");
    EXPECT_TRUE(game.Shows("Read the mended letter with Kate."));
}

TEST(MinigameFrame, TheCountdownStopsUnderThePauseWindowAndEndsInAFreeSkip)
{
    MinigameRun game;
    game.OpenEpisode("2");
    const int diamonds = Profile::Diamonds();
    game.Wait(0.5);
    EXPECT_EQ(Countdown(), "4:59");
    EXPECT_FALSE(game.FindControl("Skip"));

    // Neither the 100 seconds away nor the 10 under the pause window may be taken off the
    // countdown.
    game.Away(100);
    game.Wait(10);
    EXPECT_TRUE(PauseDialog::Instance->IsVisible());
    EXPECT_EQ(Countdown(), "4:59");

    // The back key resumes, whichever of the two dialogs sees it first.
    MinigameDialog::Instance->CloseDialog();
    game.Back();
    // Also serves as the wait: 300.5 seconds outlast the five minutes. Running out neither wins
    // nor leaves, but replaces Pay with a Skip that costs nothing.
    EXPECT_FALSE(game.Leaves(300.5));
    EXPECT_FALSE(game.IsWon());
    EXPECT_FALSE(game.FindControl("Pay"));

    ASSERT_TRUE(game.TapControl("Skip"));
    EXPECT_TRUE(game.IsWon());
    EXPECT_EQ(Profile::Diamonds(), diamonds);
    EXPECT_EQ(game.Reported("minigame_resolved Episode_2 Minigame_Episode_2"), 1);
    EXPECT_TRUE(game.Leaves(2));
}

TEST(MinigameFrame, ThePauseButtonClicksAndOpensThePauseWindow)
{
    MinigameRun game;
    game.OpenEpisode("8");
    game.Wait(0.5);
    std::vector<std::string> played;
    // Added once the scene is open, so the list holds only what the button plays, which must be a
    // single click.
    Audio::PlayedEvent.Add(&game, [&played](const std::string& path) { played.push_back(path); });
    ASSERT_TRUE(game.TapControl("Pause"));
    EXPECT_EQ(played, std::vector{Sound::PathOf(SoundName::Click)});
    game.Settle();
    EXPECT_TRUE(PauseDialog::Instance->IsVisible());
    EXPECT_TRUE(MinigameDialog::Instance->Pause());
}

TEST(MinigameFrame, PayingNeedsTheWholePriceAndOtherwiseOpensTheShop)
{
    MinigameRun game;
    game.OpenEpisode("2");
    // One short of the price of 20: the shop opens and the countdown stands still until Back
    // closes it. With 20 the skip succeeds and leaves 0.
    Profile::Data().Diamonds = 19;
    ASSERT_TRUE(game.TapControl("Pay"));
    const std::string countdown = Countdown();
    game.Wait(5);
    EXPECT_EQ(TopDialog::Instance->CurrentPanel(), TopDialog::PanelType::Shop);
    EXPECT_EQ(Countdown(), countdown);
    EXPECT_EQ(game.Reported("not_enough_gems_view minigame Minigame_Episode_2"), 1);

    game.Back();
    EXPECT_FALSE(game.Leaves());
    EXPECT_NE(Countdown(), countdown);
    EXPECT_FALSE(game.IsWon());

    Profile::Data().Diamonds = 20;
    ASSERT_TRUE(game.TapControl("Pay"));
    EXPECT_TRUE(game.IsWon());
    EXPECT_EQ(Profile::Diamonds(), 0);
}

TEST(MinigameFrame, APuzzleThatReportsAfterASkipDoesNotWinAgain)
{
    MinigameRun game;
    game.OpenEventStep(0, 0);
    Profile::Data().Diamonds = 7;
    ASSERT_TRUE(game.TapControl("Pay"));
    // The skip has already won, at a price of 5 out of 7. The puzzle's own report must neither
    // move the event past step 1 nor touch the remaining 2.
    Minigame::Instance->CompletedEvent.Raise();
    EXPECT_EQ(Profile::EventData()->MinigameIndex, 1);
    EXPECT_EQ(Profile::Diamonds(), 2);
    EXPECT_EQ(game.Reported("event_minigame_skip Minigame_Event_1_1 0"), 1);
}

TEST(MinigameFrame, RestartBeginsAfreshAndIgnoresALateReportAndClosingLeavesTheCluePending)
{
    MinigameRun game;
    game.OpenEpisode("2");
    game.Wait(20);
    // This Ref doesn't keep the puzzle alive: it turns false once the old one is destroyed, which
    // is how the test knows that the new one has taken over.
    const Ref<Minigame> first = Minigame::Instance;
    ASSERT_TRUE(game.TapControl("Restart"));
    first->CompletedEvent.Raise();
    ASSERT_TRUE(game.WaitUntil([first] { return !first; }));
    game.Step();
    EXPECT_EQ(Countdown(), "5:00");
    EXPECT_EQ(game.Reported("minigame_started Episode_2 Minigame_Episode_2"), 2);

    game.Wait(2);
    ASSERT_TRUE(game.TapControl("MinigameDialog/Close"));
    EXPECT_TRUE(game.Leaves());
    // Closing isn't a win, so the clue stays unlocked with its minigame still set.
    EXPECT_EQ(Profile::ActiveEpisode().ClueState, ClueState::Unlocked);
    EXPECT_EQ(Profile::ActiveEpisode().MinigameID, "Minigame_Episode_2");
    EXPECT_EQ(game.Reported("minigame_closed Episode_2 Minigame_Episode_2"), 1);
}

TEST(MinigameFrame, ASceneOpenedByItselfShowsItsRuleAndChangesNothing)
{
    MinigameRun game;
    // Loaded without OpenEpisode, so no clue is waiting. Pay then just leaves, with no charge and
    // no achievement.
    SceneManager::Load("Minigame_Episode_2");
    game.Wait(2);
    EXPECT_TRUE(game.Shows("Drag each key to the lock it fits."));
    const int diamonds = Profile::Diamonds();
    ASSERT_TRUE(game.TapControl("Pay"));
    EXPECT_TRUE(game.Leaves());
    EXPECT_EQ(Profile::Diamonds(), diamonds);
    EXPECT_EQ(Profile::AchievementsData().Get(AchievementType::CompleteMinigame).Amount, 0);
}

TEST(MinigameFrame, AWinLeavesAnotherPendingClueAlone)
{
    MinigameRun game;
    game.OpenEpisode("2");
    // Changed after the puzzle has opened, so the win no longer matches the pending clue. It is
    // reported as an error and not counted, yet the scene still closes, though not within 2.4
    // seconds.
    Profile::ActiveEpisode().ClueID = "keys";
    Minigame::Instance->CompletedEvent.Raise();
    game.ExpectErrors("Wrong clue for minigame keys");
    EXPECT_FALSE(game.IsWon());
    EXPECT_FALSE(game.Leaves(2.4));
    EXPECT_TRUE(game.Leaves());
}
}
}
