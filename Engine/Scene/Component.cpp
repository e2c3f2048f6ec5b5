/*
 * Passes a component's switch and its routines on to Lifecycle and RoutineScheduler.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/RoutineScheduler.h"

namespace Lanternfold
{
void Component::SetEnabled(bool enabled)
{
    _Enabled = enabled;
    // Before attachment the flag is merely stored; FinishBuild reads it later.
    if (_Owner)
        Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Build(const std::function<void()>& build)
{
    Lifecycle::Build(build);
}
}
