// The settings window.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
void BuildOptions(Node parent);
}
