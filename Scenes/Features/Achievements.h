// The achievements window.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
void BuildAchievements(Node parent);
}
