// The flags that bring news. They take no taps.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
void BuildNotifications(Node parent);
}
