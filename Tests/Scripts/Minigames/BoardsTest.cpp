/*
 * Solves every listed story puzzle and every configured event step through MinigamePlayer-style
 * moves in two window sizes and languages, then checks what the win changed in the profile.
 * ExpectSolvable holds the part both tests share.
 */
#include "Tests/Support/MinigameRun.h"

namespace Lanternfold
{
namespace
{
// Neither is 768 pixels high, so a pixel is never a canvas unit.
const HarnessOptions Windows[] = {{.Width = 800, .Height = 600, .Locale = "de"},
                                  {.Width = 2560, .Height = 1080, .Locale = "ja"}};

// The board gets 1.5 seconds to appear, and must be unsolved and open to input before Solve, or
// the later win would prove nothing. Texts are checked in the window's language.
void ExpectSolvable(MinigameRun& game)
{
    game.Wait(1.5);
    EXPECT_FALSE(game.IsWon() || UIManager::Blocked()) << "The board starts solved.";
    for (const ScreenText& text : game.Texts())
        EXPECT_FALSE(text.Clipped) << text.Text;
    EXPECT_TRUE(game.Solve());
    EXPECT_TRUE(game.Leaves());
}

TEST(MinigameBoards, EveryStoryPuzzleIsSolvedByHandAndFindsItsClue)
{
    for (const HarnessOptions& window : Windows)
        for (const std::string number : {"2", "3", "4", "5_1", "5_2", "6", "7", "8", "9", "10", "11", "12"})
        {
            SCOPED_TRACE(Format("episode {0}, {1} wide", number, window.Width));
            // A new run for each puzzle keeps the achievement count at exactly 1.
            MinigameRun game(window);
            game.OpenEpisode(number);
            ExpectSolvable(game);
            EXPECT_EQ(Profile::ActiveEpisode().MinigameID, "");
            EXPECT_EQ(Profile::AchievementsData().Get(AchievementType::CompleteMinigame).Amount, 1);
        }
}

TEST(MinigameBoards, EveryEventStepIsSolvedByHandAndMovesItsEventOn)
{
    for (const HarnessOptions& window : Windows)
    {
        MinigameRun game(window);
        const auto events = DataBase::MetagameConfig().EventConfigs;
        for (int event = 0; event < std::ssize(events); ++event)
            for (int step = 0, steps = int(events[event].MinigameConfigs.size()); step < steps; ++step)
            {
                SCOPED_TRACE(Format("{0}, {1} wide", events[event].MinigameConfigs[step].Id, window.Width));
                // The run is shared by all steps of a window, so the game is started anew before
                // each.
                game.Kill();
                game.Launch();
                ASSERT_TRUE(game.WaitForScene("Lobby"));
                game.OpenEventStep(event, step);
                ExpectSolvable(game);
                EXPECT_EQ(Profile::EventData()->MinigameIndex, step + 1);
                // With three steps, the first two lead to BuyMinigame and the last to BuyFinal.
                EXPECT_EQ(Profile::EventData()->Phase,
                          step + 1 < steps ? EventPhase::BuyMinigame : EventPhase::BuyFinal);
            }
    }
}
}
}
