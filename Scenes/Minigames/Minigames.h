// The minigame scenes: one for each board in Content/Minigames, named after its file.
#pragma once

namespace Lanternfold
{
void RegisterMinigameScenes();
}
