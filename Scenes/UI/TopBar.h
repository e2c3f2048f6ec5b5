// The top bar with all its panels, hidden until a screen shows it.
#pragma once

#include "Scenes/Kit/Stage.h"

namespace Lanternfold
{
class TopDialog;

Ref<TopDialog> BuildTopBar(const Kit::Stage& stage);
}
