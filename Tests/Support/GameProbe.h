// What the driver asks of the game itself, beyond what any screen can tell.
#pragma once

#include "Tests/Support/Harness.h"

namespace Lanternfold
{
struct ScreenTarget
{
    std::string ID;
    // In window pixels.
    Vec2 Point;
};

namespace GameProbe
{
// Steps until the first screen after start-up is there.
bool FinishStartUp(Harness& game);
// The live record in its JSON form.
std::string ProfileJson();
// The items now asked for and in view.
std::vector<ScreenTarget> Targets();
// Lets the automatic player play on until the story is there or beyond. Gives the reason when it is stuck.
std::optional<std::string> PlayTo(Harness& game, int episode, int record);
}
}
