#include "Tests/Support/GameProbe.h"

#include "Engine/Core/Error.h"

namespace Lanternfold::GameProbe
{
bool FinishStartUp(Harness& game)
{
    return game.WaitUntil([] { return SceneManager::IsOpen("Lobby") || SceneManager::IsOpen("Jack"); });
}

std::string ProfileJson()
{
    throw EngineError("there is no profile");
}

std::vector<ScreenTarget> Targets()
{
    return {};
}

std::optional<std::string> PlayTo(Harness&, int, int)
{
    return "there is no story to play";
}
}
