// One scene with everything that the engine can draw and every widget. Each control logs what happens to it.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
void BuildShowcase(Node root);
}
