/*
 * Runs coroutines across frames, keeping a stack of handles for each started routine. Start runs
 * one at once up to its first wait, and each later Resume pass asks the stored Wait whether it is
 * over before Run goes on from the top of the stack. Awaiting a Routine pushes it, awaiting a Wait
 * fills Waiting, and both give control back to the loop in Run. The shared list owns the states,
 * while a RoutineHandle only watches one.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/RoutineScheduler.h"

namespace Lanternfold
{
namespace
{
std::vector<std::shared_ptr<RoutineState>> Routines;
}

Routine::~Routine()
{
    if (_Handle)
        _Handle.destroy();
}

void Routine::await_suspend(Handle caller)
{
    _Handle.promise().State = caller.promise().State;
    // The caller is suspended by now, so the loop in Run finds this handle on top and resumes it
    // next. The caller goes on once it is popped.
    _Handle.promise().State->Stack.push_back(_Handle);
}

void Routine::await_resume() const
{
    if (_Handle.promise().Failure)
        std::rethrow_exception(_Handle.promise().Failure);
}

Wait::Wait(std::int64_t frame, double time, std::function<bool()> condition, bool endOfFrame)
    : _Frame(frame), _Time(time), _Condition(std::move(condition)), _EndOfFrame(endOfFrame)
{
}

void Wait::await_suspend(Routine::Handle routine) const
{
    routine.promise().State->Waiting = *this;
}

bool Wait::IsOver(bool endOfFrame) const
{
    return endOfFrame == _EndOfFrame && Time::Frame() >= _Frame && Time::Now() >= _Time &&
           (!_Condition || _Condition());
}

Wait NextFrame()
{
    return Frames(1);
}

Wait Frames(int count)
{
    // Frames(0) waits like Frames(1). Called in frame 10, Frames(3) is over in frame 13.
    return {Time::Frame() + std::max(count, 1), 0, nullptr, false};
}

Wait Seconds(float seconds)
{
    // Thirty frames of a sixtieth must make half a second, however the sum rounds.
    constexpr double Slack = 1e-5;
    return {Time::Frame() + 1, Time::Now() + seconds - Slack, nullptr, false};
}

Wait Until(std::function<bool()> condition)
{
    return {Time::Frame() + 1, 0, std::move(condition), false};
}

Wait EndOfFrame()
{
    return {0, 0, nullptr, true};
}

bool RoutineHandle::IsRunning() const
{
    const auto state = _State.lock();
    return state && RoutineScheduler::IsLive(*state);
}

void RoutineHandle::Stop()
{
    if (const auto state = _State.lock())
        state->Stopped = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine)
{
    if (!owner._Owner->IsActive())
    {
        Log::Warning("A routine was not started: {0} is inactive", owner._Owner->Path());
        return {};
    }
    const Routine::Handle root = routine._Handle;
    const auto state =
        std::make_shared<RoutineState>(RoutineState{std::move(routine), &owner, owner._RoutineEpoch, {root}});
    root.promise().State = state.get();
    Routines.push_back(state);
    Lifecycle::Guard(owner, [&] { Run(*state); });
    return RoutineHandle(state);
}

bool RoutineScheduler::IsLive(const RoutineState& state)
{
    const Component* owner = state.Owner.Get();
    // A change of the owner's epoch ends all routines started under the earlier number at once.
    return !state.Stopped && !state.Stack.empty() && owner && owner->_RoutineEpoch == state.Epoch;
}

void RoutineScheduler::Run(RoutineState& state)
{
    state.Waiting.reset();
    while (!state.Waiting && IsLive(state))
    {
        const Routine::Handle top = state.Stack.back();
        top.resume();
        if (top.done())
            state.Stack.pop_back();
    }
    // An awaited routine's failure is rethrown in its caller. Only one that leaves the root gets
    // here, and goes on to the guard.
    state.Root.await_resume();
}

void RoutineScheduler::Resume(bool endOfFrame)
{
    // The count is fixed first, so a routine started during this pass is not resumed in it.
    for (std::size_t i = 0, count = Routines.size(); i < count; ++i)
    {
        RoutineState& state = *Routines[i];
        if (!IsLive(state))
            continue;
        // Stays true when the guarded call throws, which stops the routine for good.
        bool failed = true;
        Lifecycle::Guard(*state.Owner, [&] {
            if (state.Waiting->IsOver(endOfFrame))
                Run(state);
            failed = false;
        });
        state.Stopped |= failed;
    }

    // The locals of a stopped routine may start others as they are destroyed, so the list is left whole before that.
    std::vector<std::shared_ptr<RoutineState>> over;
    for (auto& state : Routines)
        if (!IsLive(*state))
            over.push_back(std::move(state));
    std::erase(Routines, nullptr);
}

void RoutineScheduler::Clear()
{
    // The list is already empty when the old states are destroyed, so their locals never see it
    // half cleared.
    std::exchange(Routines, {});
}
}
