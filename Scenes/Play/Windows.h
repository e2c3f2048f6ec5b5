// The small windows around a play.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Lanternfold
{
void BuildStart(Node parent);
void BuildLockOut(Node parent);
// The offer of more seconds, and the replay window that follows it.
void BuildTimeOut(Node parent);
// The clue, and the quest item.
void BuildFinds(Node parent);
}
