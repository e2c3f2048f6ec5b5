/*
 * Writes a place in the story straight into the profile; EnterLobby then loads the episode and the
 * lobby anew, so that they start from it.
 */
#include "Tests/Support/Progress.h"

#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/HelperManager.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Tests/Support/Harness.h"

namespace Lanternfold::Progress
{
void SkipTutorial()
{
    Profile::Data().Tutorial = 35;
    Profile::Data().Rated = true;
}

void CloseEpisodes(int episode)
{
    Profile::SetActiveEpisode(episode);
    Profile::Data().LastEvent = ScriptEventType::None;
    // The given episode is included: 1 closes episodes 0 and 1. Reset comes before Complete, so
    // that it does not wipe out the completed state.
    for (int index = 0; index <= episode; ++index)
    {
        EpisodeData& closed = Profile::GetEpisode(index);
        closed.Reset();
        closed.Complete();
        for (LocationData& location : closed.Locations)
            location.Unlocked = true;
    }
}

void BeginEpisode(int episode)
{
    CloseEpisodes(episode - 1);
    Profile::GetEpisode(episode).Reset();
    Profile::GetEpisode(episode).EpisodeState = EpisodeState::InProgress;
    // Has to follow CloseEpisodes, which makes the episode before this one active.
    Profile::SetActiveEpisode(episode);
}

void EnterLobby(Harness& game)
{
    // The old lobby must not run on without its episode.
    SceneManager::Register("Empty", [](Node) {});
    SceneManager::Load("Empty");
    game.Step();
    HelperManager::Instance->NewSaleSession = false;
    // The lobby is loaded from the callback, so that it does not start ahead of its episode.
    DataBase::Instance->LoadEpisode(Profile::ActiveEpisode().ID, [] { SceneManager::Load(SceneName::Lobby); });
    game.WaitUntil([] { return SceneManager::IsOpen(SceneName::Lobby); });
}
}
