/*
 * Passes the driver's questions on to the scene manager, the profile and the automatic players,
 * and keeps no state of its own between calls.
 */
#include "Tests/Support/GameProbe.h"

#include "Engine/Serialization/Serializer.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Tests/Support/Players/AutoPlayer.h"
#include "Tests/Support/Players/SearchPlayer.h"

namespace Lanternfold::GameProbe
{
bool FinishStartUp(Harness& game)
{
    // Start-up can lead to either scene, so whichever opens first ends the wait.
    return game.WaitUntil([] { return SceneManager::IsOpen("Lobby") || SceneManager::IsOpen("Jack"); });
}

std::string ProfileJson()
{
    return ToJson(Profile::Data(), {.EnumsAsNumbers = true});
}

std::vector<ScreenTarget> Targets()
{
    return SearchPlayer::Targets();
}

std::optional<std::string> PlayTo(Harness& game, int episode, int record)
{
    return AutoPlayer(game).PlayTo(episode, record);
}
}
