// The way into the game, for every program that runs it.
#pragma once

namespace Lanternfold
{
// Registers all scenes and loads the first.
void StartGame();
}
