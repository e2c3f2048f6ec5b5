// The automatic player's part in a play. It may look at anything, but acts only by taps and drags.
#pragma once

#include "Tests/Support/GameProbe.h"
#include "Tests/Support/Harness.h"

namespace Lanternfold
{
class SearchPlayer
{
public:
    // One move: a window's button, a find, or a pan towards one. False when the screen is none of its business or
    // nothing can be done just now.
    static bool Act(Harness& game);
    // What is asked for now and is in view.
    static std::vector<ScreenTarget> Targets();
};
}
