#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
// The pawnshop, a screen.
void BuildInventory(Node parent);
// A quest's window, and in front of it the one that sells an item.
void BuildCityQuests(Node parent);
}
