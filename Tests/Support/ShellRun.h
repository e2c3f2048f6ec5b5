// The real game, started up and then given a scene of the test's own with the common stage.
#pragma once

#include "Scenes/Game.h"
#include "Scenes/Kit/Kit.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Dialogs/UIManager.h"
#include "Tests/Support/Progress.h"
#include "Tests/Support/TestRun.h"

namespace Lanternfold
{
class ShellRun : public TestRun
{
public:
    explicit ShellRun(HarnessOptions options = {}) : TestRun(WithGame(std::move(options)))
    {
        EXPECT_TRUE(WaitForScene("Lobby"));
    }

    bool WaitForScene(const char* name)
    {
        return WaitUntil([name] { return SceneManager::IsOpen(name); });
    }

    void OpenStage(const std::function<void(const Kit::Stage&)>& build = [](const Kit::Stage&) {})
    {
        Open([build](Node root) { build(Kit::BuildStage(root)); });
    }

    // The lobby of a player who is past the tutorial and has just closed that episode: the story is at rest and the map
    // is open, with no offer in front of it. `prepare` may change the profile further.
    void OpenMap(int closedEpisode = 1, const Action& prepare = {})
    {
        Progress::SkipTutorial();
        Progress::CloseEpisodes(closedEpisode);
        prepare();
        Progress::EnterLobby(*this);
        Settle();
    }

    // Long enough for any window to open or close.
    void Settle() { Wait(1); }

private:
    static HarnessOptions WithGame(HarnessOptions options)
    {
        options.Start = StartGame;
        return options;
    }
};
}
