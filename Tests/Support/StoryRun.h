// The real game, put at any place of its story with the tutorial behind it.
#pragma once

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Data/HelperManager.h"
#include "Scripts/Story/GameAPI.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
class StoryRun : public ShellRun
{
public:
    explicit StoryRun(HarnessOptions options = {}) : ShellRun(std::move(options))
    {
        Progress::SkipTutorial();
        HelperManager::Instance->NewSaleSession = false;
    }

    static int Record() { return Profile::ActiveEpisode().Record; }
    bool WaitForRecord(int record, double seconds = 30)
    {
        return WaitUntil([record] { return Record() >= record; }, seconds);
    }

    // Leaves the lobby and makes that episode the active one, at its start.
    void LoadEpisode(int episode)
    {
        OpenStage();
        Progress::BeginEpisode(episode);
        DataBase::Instance->LoadEpisode(Profile::ActiveEpisode().ID, nullptr);
        Step(2);
    }

    // The lobby has started when this returns, but the story has not moved yet.
    void OpenLobby()
    {
        SceneManager::Load("Lobby");
        Step();
    }

    void StartAt(int episode, int record)
    {
        LoadEpisode(episode);
        Profile::ActiveEpisode().Record = record;
        OpenLobby();
    }

    // Stops the game without a save, and starts it again up to the lobby.
    void Relaunch()
    {
        Kill();
        Launch();
        EXPECT_TRUE(WaitForScene("Lobby"));
    }
};
}
