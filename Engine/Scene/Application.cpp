/*
 * Runs one frame at a time in a fixed order and keeps the posted calls, the quit request and the
 * frame rate in one static State. Step hands each phase to Lifecycle, Input, Tween,
 * RoutineScheduler or SceneManager; pausing stops it at its first line. The destructor takes the
 * scenes down and then clears the static state, so that another run can start fresh.
 */
#include "Engine/Scene/Application.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/RunReset.h"
#include "Engine/Input/Input.h"
#include "Engine/Media/Mixer.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/RoutineScheduler.h"
#include "Engine/Scene/SceneManager.h"

namespace Lanternfold
{
namespace
{
struct Run
{
    std::vector<Action> Posted;
    bool QuitRequested = false;
    int FrameRate = 60;
};

Run State;
}

Application::Application(int width, int height)
{
    Screen::_Width = width;
    Screen::_Height = height;
    Time::_Delta = 0;
    Time::_Now = 0;
    Time::_Frame = 0;
    SceneManager::Start();
}

Application::~Application()
{
    // Scenes go first, as they do while the game runs: their components may still call on the persistent ones.
    for (const Node& root : SceneManager::World()->Children())
        if (root)
            root->DestroyNow();
    RoutineScheduler::Clear();
    // Frees the destroyed objects before the resets below clear the lists that hold them.
    Lifecycle::RunDestructions();
    State = {};
    RunReset::ResetAll();
}

void Application::Step(float seconds)
{
    if (_Paused)
        return;
    Time::_Delta = seconds;
    Time::_Now += seconds;
    ++Time::_Frame;

    // The list is taken before the event is raised, so a call posted by a handler or by another
    // posted call waits for the next frame.
    const auto posted = std::exchange(State.Posted, {});
    Lifecycle::Guard("Platform", [] { FrameStartedEvent.Raise(); });
    for (const Action& action : posted)
        Lifecycle::Guard("Posted call", action);
    Lifecycle::RunStarts();
    Input::Dispatch();

    Lifecycle::RunFrameSteps();
    Tween::StepAll();
    RoutineScheduler::Resume(false);
    Lifecycle::RunLateSteps();
    RoutineScheduler::Resume(true);

    Lifecycle::RunDestructions();
    SceneManager::CarryOutLoads();
    Lifecycle::RunLayout();
}

void Application::Pause()
{
    // A second Pause in a row does nothing, so components are not told twice.
    if (std::exchange(_Paused, true))
        return;
    Mixer::Suspend(true);
    Input::FeedCancel();
    NotifyPaused(true);
}

void Application::Resume()
{
    if (!std::exchange(_Paused, false))
        return;
    Mixer::Suspend(false);
    NotifyPaused(false);
}

void Application::Quit()
{
    Lifecycle::NotifyQuit();
}

void Application::Post(Action action)
{
    State.Posted.push_back(std::move(action));
}

void Application::NotifyPaused(bool paused)
{
    Lifecycle::NotifyPaused(paused);
}

void Application::RequestQuit()
{
    State.QuitRequested = true;
}

bool Application::IsQuitRequested()
{
    return State.QuitRequested;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    // Zero and negative rates become 1.
    State.FrameRate = std::max(framesPerSecond, 1);
}

int Application::TargetFrameRate()
{
    return State.FrameRate;
}

std::string Application::Version()
{
    return LANTERNFOLD_VERSION;
}
}
