#pragma once

namespace Lanternfold
{
struct MapSlots;

// Has each feature put its button on the map.
void BuildMapFeatures(const MapSlots& slots);
}
