/*
 * Sets up the desktop platform, a window and an application of the same size, then leaves control
 * to the main loop until it returns. The exit code is 2 for wrong arguments and 1 if the picture
 * cannot be saved.
 */
#include "Engine/Core/Log.h"
#include "Engine/Input/Sdl/MainLoop.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sdl/Display.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Platform/Desktop/DesktopPlatform.h"
#include "Showcase.h"

using namespace Lanternfold;

// showcase DATA_FOLDER: runs until it is closed, and leaves its last frame in that folder.
int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    const DesktopPlatform platform(folder);
    Display display({.Title = "Showcase", .Width = 1280, .Height = 720});
    Application application(1280, 720);
    SceneManager::Register("Showcase", BuildShowcase);
    SceneManager::Load("Showcase");
    RunMainLoop(application, display);
    // The display and the application are still alive here, as locals go only after the result is
    // known.
    return Screen::Capture(folder / "showcase.png") ? 0 : 1;
}
