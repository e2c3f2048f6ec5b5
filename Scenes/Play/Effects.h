// How a find, a miss and a hint look.
#pragma once

namespace Lanternfold
{
class LocationAPI;

void SetPlayEffects(Ref<LocationAPI> api);
}
