// The real lobby, hammered: taps anywhere a finger may go, the back key, and windows opened, closed or switched off
// while others are still moving. Whatever the order, input comes free again.
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Options/OptionsDialog.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Tests/Support/ShellRun.h"

#include <random>

namespace Lanternfold
{
TEST(Lobby, HammeringTapsKeysAndWindowsNeverLeavesInputBlocked)
{
    ShellRun game;
    game.OpenMap();
    std::mt19937 dice(11);
    const auto below = [&dice](std::size_t bound) { return std::size_t(dice() % bound); };
    const std::function<void()> meddling[] = {
        [] { OptionsDialog::Instance->Show(); },
        [] { OptionsDialog::Instance->Hide(); },
        // As a scene change or a tutorial step does to a window in mid-clip.
        [] { OptionsDialog::Instance->Owner()->SetActive(false); },
        [] { MessageBoxDialog::Instance->Show("", "OK", "?", [](bool) {}, {.Cancel = true}); },
        [] { MessageBoxDialog::Instance->Show("", "OK", "!", [](bool) { OptionsDialog::Instance->Show(); }); },
        [] { MessageBoxDialog::Instance->Hide(); },
        [&below] { TopDialog::Instance->ShowPanel(TopDialog::PanelType(below(5)), below(2), below(4) == 0); },
        [] {
            if (const auto open = TopDialog::Instance->CurrentPanel(); open != TopDialog::PanelType::None)
                TopDialog::Instance->HidePanel(open);
        },
        [] { TopDialog::Instance->Hide(); },
        [] { TopDialog::Instance->Show(); },
    };
    for (int round = 0; round < 30; ++round)
    {
        for (int blow = 0; blow < 25; ++blow)
        {
            // The back key asks whether to leave the game, and a tap may say yes.
            if (!game.IsRunning())
            {
                game.Launch();
                ASSERT_TRUE(game.WaitForScene("Lobby"));
                game.OpenMap();
            }
            auto controls = game.Controls();
            // Starting the game or the episode over is not this test's business.
            std::erase_if(controls,
                          [](const ScreenControl& each) { return each.Path.find("Reset") != each.Path.npos; });
            const bool inLobby = OptionsDialog::Instance && TopDialog::Instance && MessageBoxDialog::Instance;
            if (const std::size_t choice = below(10); choice < 3 && inLobby)
                meddling[below(std::size(meddling))]();
            else if (choice < 5 || controls.empty())
                game.Back();
            else
                game.Tap(controls[below(controls.size())].TapPoint);
            game.Step(int(below(12)));
        }
        // Some taps lead through the cleanup scene to another screen, which has its own controls.
        ASSERT_TRUE(game.WaitUntil(
            [&game] { return !game.IsBlocked() && !UIManager::Blocked() && !game.Controls().empty(); }, 10))
            << round;
        if (!SceneManager::IsOpen("Lobby"))
        {
            Progress::EnterLobby(game);
            game.Settle();
        }
    }
    auto errors = game.TakeErrors();
    std::erase_if(errors, [](const std::string& error) { return error.find("not a web address") != error.npos; });
    EXPECT_EQ(errors, std::vector<std::string>());
}
}
