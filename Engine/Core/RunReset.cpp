/*
 * Keeps reset functions in a function-local list, so static RunReset objects in any file can
 * register during start-up.
 */
#include "Engine/Core/RunReset.h"

#include <vector>

namespace Lanternfold
{
namespace
{
std::vector<void (*)()>& Resets()
{
    static std::vector<void (*)()> resets;
    return resets;
}
}

RunReset::RunReset(void (*reset)())
{
    Resets().push_back(reset);
}

void RunReset::ResetAll()
{
    for (const auto reset : Resets())
        reset();
}
}
