// The scene of the most-wanted wall.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
void BuildMostWanted(Node root);
}
