// State that lives for a whole run of the game is static. Tests end a run and start another in one process, so each
// file that has such state says, next to it, how to forget it:
//
//     const RunReset Reset([] { Profile::Instance.reset(); });
#pragma once

namespace Lanternfold
{
class RunReset
{
public:
    explicit RunReset(void (*reset)());

    // Called by the engine once the last object of a run is gone.
    static void ResetAll();
};
}
