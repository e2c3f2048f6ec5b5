// The scenes that start the game and lead from one screen to the next.
#pragma once

namespace Lanternfold
{
void RegisterAppScenes();
}
