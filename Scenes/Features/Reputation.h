// The map's reputation meter and its tooltip.
#pragma once

namespace Lanternfold
{
struct MapSlots;

void BuildReputation(const MapSlots& slots);
}
