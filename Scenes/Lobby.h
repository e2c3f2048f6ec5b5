// The hub of the game: the episode map, and every window that the story and the features open over it.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
void BuildLobby(Node root);
}
