// The automatic player's way with puzzles. It may read a puzzle's state, but moves only by taps and drags, and never
// skips.
#pragma once

#include "Tests/Support/Harness.h"

namespace Lanternfold
{
class MinigamePlayer
{
public:
    // Makes one move towards the solution, or waits for the board to come to rest. False when no puzzle is in front.
    // Throws an EngineError for a board that cannot be solved.
    static bool Act(Harness& game);

    // Drags a piece so that its centre ends on a point of the interface's world.
    static void Carry(Harness& game, Node piece, Vec2 worldTarget);
    // Takes hold at `grip`, measured from the piece's pivot, and sweeps the finger around that pivot.
    static void Turn(Harness& game, Node piece, Vec2 grip, float degrees);
};
}
