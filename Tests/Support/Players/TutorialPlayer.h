// The automatic player as a newcomer: it taps where the tutorial's hand points.
#pragma once

#include "Tests/Support/Harness.h"

namespace Lanternfold::TutorialPlayer
{
// A spotlight is on, and nothing else may be done.
bool IsLeading();
bool Act(Harness& game);
}
