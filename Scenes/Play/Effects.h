// How a find, a miss and a hint look.
#pragma once

#include "Engine/Core/Ref.h"

namespace Lanternfold
{
class LocationAPI;

void SetPlayEffects(Ref<LocationAPI> api);
}
