// The pause window of searches and minigames.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Lanternfold
{
void BuildPause(Node parent);
}
