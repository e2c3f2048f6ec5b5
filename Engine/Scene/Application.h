// One run of the engine: the frame, and the application's pause, resume and quit. Whoever owns the window or the
// simulation makes one, feeds Input, calls Step and draws.
#pragma once

#include "Engine/Core/Event.h"

namespace Lanternfold
{
class Application
{
public:
    // Raised first in every frame; the platform polls its services here.
    static inline Event<> FrameStartedEvent;
    // Raised now and then while the game is in the background, when no frames run.
    static inline Event<> BackgroundTickEvent;

    // The size of the screen in pixels.
    Application(int width, int height);
    Application(const Application&) = delete;
    // Destroys every object and forgets the run's static state. Without a Quit before it, this is what a kill does.
    ~Application();

    // Posted calls, input, per-frame steps, tweens, routines, late steps; then destructions, scene loads, the start
    // steps that they bring, and layout. Does nothing while paused.
    void Step(float seconds);
    void Pause();
    void Resume();
    void Quit();
    bool IsPaused() const { return _Paused; }

    // Runs at the start of the next frame, once.
    static void Post(Action action);
    // Sends the components the pause or resume step without stopping the frame: for a system sheet that covers the
    // game.
    static void NotifyPaused(bool paused);

    static void RequestQuit();
    static bool IsQuitRequested();
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    static std::string Version();

private:
    bool _Paused = false;
};
}
