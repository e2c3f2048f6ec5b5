// The top bar's panels about the player and the badges.
#pragma once

#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void BuildPlayerPanel(Ref<TopDialog> bar);
void BuildBadgePanel(Ref<TopDialog> bar);
}
