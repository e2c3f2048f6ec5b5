// The real game, put at any place of its story with the tutorial behind it.
#pragma once

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Story/GameAPI.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
class StoryRun : public ShellRun
{
public:
    explicit StoryRun(HarnessOptions options = {}) : ShellRun(std::move(options))
    {
        constexpr int LastTutorialStep = 35;
        Profile::Data().Tutorial = LastTutorialStep;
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
        Profile::SetActiveEpisode(episode);
        Profile::ActiveEpisode().Reset();
        Profile::ActiveEpisode().EpisodeState = EpisodeState::InProgress;
        Profile::Data().LastEvent = ScriptEventType::None;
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

    // Opens the lobby with the story waiting, so that the map comes up.
    void OpenMap()
    {
        Profile::Data().LastEvent = ScriptEventType::ClueFound;
        OpenLobby();
        Settle();
    }
};
}
