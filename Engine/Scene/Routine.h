// Work that spans frames, written as a coroutine and started with Component::StartRoutine:
//
//     Routine PostcardDialog::CloseAfterAward()
//     {
//         co_await Seconds(0.5f);
//         Close();
//     }
//
// A routine may also await another. Write routines as methods, not as capturing lambdas, and take parameters by value:
// captures and references are gone by the time it resumes.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Lanternfold
{
struct RoutineState;

class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        RoutineState* State = nullptr;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _Handle(std::exchange(other._Handle, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : _Handle(handle) {}

    Handle _Handle;
};

// What a routine can wait for. Except at the end of the frame, it resumes after the per-frame steps of a later frame.
class Wait
{
public:
    Wait(std::int64_t frame, double time, std::function<bool()> condition, bool endOfFrame);

    bool await_ready() const { return _Condition && _Condition(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

    bool IsOver(bool endOfFrame) const;

private:
    std::int64_t _Frame;
    double _Time;
    std::function<bool()> _Condition;
    bool _EndOfFrame;
};

Wait NextFrame();
Wait Frames(int count);
Wait Seconds(float seconds);
// Does not wait when the condition holds already.
Wait Until(std::function<bool()> condition);
Wait EndOfFrame();

class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _State(std::move(state)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineState> _State;
};
}
