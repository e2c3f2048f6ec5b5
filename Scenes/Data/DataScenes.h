// The scenes and objects that carry the game's data. None of them shows anything.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
// The configuration and the game clock, which last for the whole run. The first scene builds them before anything else.
void BuildGameData(Node parent);

// Each episode's content scene, and the scene that moves on to the next episode.
void RegisterDataScenes();
}
