/*
 * Tells the scene manager which function builds which scene, then loads the boot scene. Whole
 * groups register themselves through their own functions, and the single scenes are listed here.
 * The builders are only handed over; each runs when its scene is loaded.
 */
#include "Scenes/Game.h"

#include "Engine/Scene/SceneManager.h"
#include "Scenes/App/AppScenes.h"
#include "Scenes/Data/DataScenes.h"
#include "Scenes/Features/Album.h"
#include "Scenes/Features/CaseFile.h"
#include "Scenes/Features/MostWanted.h"
#include "Scenes/Features/Rooms.h"
#include "Scenes/Lobby.h"
#include "Scenes/Minigames/Minigames.h"
#include "Scenes/Play/PlayScenes.h"
#include "Scenes/Services/Services.h"
#include "Scenes/Shop/Daily.h"
#include "Scenes/Story/Story.h"
#include "Scripts/App/SceneName.h"

namespace Lanternfold
{
void StartGame()
{
    RegisterAppScenes();
    RegisterDataScenes();
    RegisterServiceScenes();
    RegisterPlayScenes();
    RegisterRoomScenes();
    RegisterMinigameScenes();
    SceneManager::Register(SceneName::Lobby, BuildLobby);
    SceneManager::Register(SceneName::Collection, BuildAlbum);
    SceneManager::Register(SceneName::MostWanted, BuildMostWanted);
    SceneManager::Register(SceneName::Jack, BuildCaseFile);
    SceneManager::Register(SceneName::Journal, BuildJournal);
    SceneManager::Register(SceneName::DailyChallenge, BuildChallengeProgress);
    SceneManager::Register(SceneName::DailyReward, BuildWheel);

    // Must stay last: loading looks up a scene by name, so Boot and whatever it leads to have to
    // be registered first.
    SceneManager::Load(SceneName::Boot);
}
}
