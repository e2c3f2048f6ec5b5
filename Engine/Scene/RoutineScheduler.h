// Keeps the routines that are waiting and resumes them in the order in which they were started.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
struct RoutineState
{
    Routine Root;
    Ref<Component> Owner;
    int Epoch = 0;
    // The root, and above it each routine that the one below is awaiting.
    std::vector<Routine::Handle> Stack;
    std::optional<Wait> Waiting;
    bool Stopped = false;
};

class RoutineScheduler
{
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Resume(bool endOfFrame);
    static bool IsLive(const RoutineState& state);
    static void Clear();

private:
    static void Run(RoutineState& state);
};
}
