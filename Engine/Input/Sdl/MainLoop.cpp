/*
 * Runs the game in a window: a turn polls SDL's events, steps the application by the time elapsed,
 * shows the frame and sleeps out the rest of the period. Handle translates events into calls on
 * Input, which queues them, or on the application, which may be paused, resumed or asked to quit.
 * While paused, the loop raises the background tick instead of stepping and drawing. A signal, a
 * quit request or a lost window ends it, and Quit runs in all three cases.
 */
#include "Engine/Input/Sdl/MainLoop.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Sdl/Display.h"
#include "Engine/Render/Sdl/LostWindow.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/UI/LogViewer.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace Lanternfold
{
namespace
{
using Duration = std::chrono::duration<float>;
using SteadyClock = std::chrono::steady_clock;

// A hitch slows the game down for a moment rather than skipping what the player should have seen.
constexpr float LongestFrame = 0.1f;

// The signal handler does nothing but set this, as little else is allowed there; the loop reads it
// at its next turn.
volatile std::sig_atomic_t Signalled = 0;

void HandleKey(const SDL_KeyboardEvent& key)
{
    const SDL_Keycode code = key.keysym.sym;
    // A held key repeats, which would feed Back again and again; backspace and enter below do
    // repeat.
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat)
        Input::FeedBack();
    else if (code == SDLK_F12 && !key.repeat)
        LogViewer::SetOpen(!LogViewer::IsOpen());
    else if (code == SDLK_BACKSPACE)
        Input::FeedText("\b");
    else if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
        Input::FeedText("\n");
    else if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL))
        Input::FeedText(std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get());
}

void HandleWindow(Uint8 what, Application& application)
{
    if (what == SDL_WINDOWEVENT_MINIMIZED)
        application.Pause();
    else if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED || what == SDL_WINDOWEVENT_SHOWN)
        application.Resume();
    else if (what == SDL_WINDOWEVENT_FOCUS_LOST)
        Input::FeedCancel();
}

void HandleFinger(const SDL_TouchFingerEvent& finger, const Display& display)
{
    // Touch ids start above MouseId, so a finger does not count as the mouse: finger 0 becomes 1.
    // The mask keeps the sum within an int.
    const int id = Input::MouseId + 1 + int(finger.fingerId & 0xFFFFFF);
    // SDL gives finger positions as fractions of the window, so 0.5 of a width of 800 is 400.
    const Vec2 point = display.ToScreenPoint(Vec2(finger.x, finger.y) * display.Size());
    if (finger.type == SDL_FINGERDOWN)
        Input::FeedPress(id, point);
    else if (finger.type == SDL_FINGERMOTION)
        Input::FeedMove(id, point);
    else
        Input::FeedRelease(id);
}

void Handle(const SDL_Event& event, Application& application, const Display& display)
{
    switch (event.type)
    {
    case SDL_QUIT:
        return Application::RequestQuit();
    case SDL_WINDOWEVENT:
        return HandleWindow(event.window.event, application);
    case SDL_KEYDOWN:
        return HandleKey(event.key);
    case SDL_TEXTINPUT:
        return Input::FeedText(event.text.text);
    case SDL_MOUSEMOTION:
        return Input::FeedMove(Input::MouseId, display.ToScreenPoint(Vec2(event.motion.x, event.motion.y)));
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedPress(Input::MouseId, display.ToScreenPoint(Vec2(event.button.x, event.button.y)));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedRelease(Input::MouseId);
        return;
    case SDL_MOUSEWHEEL:
        return Input::FeedWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFinger(event.tfinger, display);
    }
}
}

void RunMainLoop(Application& application, Display& display)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, [](int) { Signalled = 1; });

    SteadyClock::time_point last = SteadyClock::now();
    while (!Signalled && !Application::IsQuitRequested())
    {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event, application, display);
        if (LostWindow::IsLost())
            break;
        const SteadyClock::time_point now = SteadyClock::now();
        // At 60 frames a second the period is 16.7 ms, and the sleep below ends about 16.2 ms
        // after this frame's start.
        const Duration period(1.0f / float(Application::TargetFrameRate()));
        const float elapsed = Duration(now - std::exchange(last, now)).count();
        if (application.IsPaused())
        {
            Lifecycle::Guard("Background", [] { Application::BackgroundTickEvent.Raise(); });
            // Waits up to 250 ms but wakes for an event, which a null pointer leaves in the queue
            // for the poll above.
            SDL_WaitEventTimeout(nullptr, 250);
            // Without this the wait would count as part of the first frame after resuming.
            last = SteadyClock::now();
            continue;
        }
        application.Step(std::min(elapsed, LongestFrame));
        display.Gather();
        display.Show();
        // A little short of the period, so that a display's own refresh sets the pace where there is one.
        std::this_thread::sleep_until(now + period * 0.97f);
    }
    application.Quit();
}
}
