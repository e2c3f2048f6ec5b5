// The loop of a real window: SDL's events in, frames out. Minimizing pauses and restoring resumes; closing the window,
// SIGTERM and SIGINT quit.
#pragma once

namespace Lanternfold
{
class Application;
class Display;

// Returns after the components' quit step.
void RunMainLoop(Application& application, Display& display);
}
