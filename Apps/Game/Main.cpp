/*
 * Starts the game on a desktop and runs its main loop. Platform, display, audio and application
 * are set up in that order and taken down in reverse: the application ends with its inner block
 * while the audio device is still open, and the display and platform go when the lambda returns.
 * PlayableSize decides the size the application is given. OpenAfterStartUp only installs a frame
 * handler, which acts later, inside the main loop.
 */
#include "../Common/CommandLine.h"
#include "Engine/Input/Sdl/MainLoop.h"
#include "Engine/Media/Audio.h"
#include "Engine/Render/Sdl/Display.h"
#include "Engine/Render/Sdl/LostWindow.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Platform/Desktop/DesktopDevice.h"
#include "Platform/Desktop/DesktopPlatform.h"
#include "Scenes/Game.h"
#include "Scripts/App/SceneName.h"

using namespace Lanternfold;

namespace
{
// The game is laid out for 4:3 to 21:9; a screen beyond that is letterboxed.
Vec2 PlayableSize(Vec2 window)
{
    constexpr float Narrowest = 4.0f / 3, Widest = 2.4f;
    // Only the side that is too long shrinks. 3840 by 1080 becomes 2592 by 1080, since 1080 * 2.4
    // = 2592; 1000 by 1000 becomes 1000 by 750; 1920 by 1080 stays as it is.
    return glm::round(glm::min(window, Vec2(window.y * Widest, window.x / Narrowest)));
}

// Takes the place of the first screen after start-up.
void OpenAfterStartUp(const std::string& scene)
{
    // Checked before the loop starts, so a misspelt name ends the program at once instead of
    // failing frames later.
    if (!SceneManager::Exists(scene))
        throw EngineError("There is no scene called " + scene + ".");
    // The handler outlives this call, so it holds its own copy of the name. It is mutable because
    // opened has to last from one frame to the next.
    Application::FrameStartedEvent.Add(SceneManager::World(), [scene, opened = false]() mutable {
        const bool started = SceneManager::IsOpen(SceneName::Lobby) || SceneManager::IsOpen(SceneName::Jack);
        // The exchange runs only once start-up is over, and it returns false only the first time.
        // Without it the scene would be loaded again in each frame that finds the lobby open.
        if (started && !std::exchange(opened, true))
            SceneManager::Load(scene);
    });
}
}

int main(int argc, char** argv)
{
    DisplayOptions window{.Title = "Lanternfold"};
    std::string dataFolder = DesktopDevice::DefaultDataFolder();
    std::string scene;

    CLI::App app("A hidden-object detective game.", "lanternfold");
    AddSizeOption(app, "--window", window.Width, window.Height, "Play in a window instead of full screen");
    app.add_option("--data", dataFolder, "Where the progress is kept")->type_name("DIR")->capture_default_str();
    app.add_option("--scene", scene, "A developer scene to open after start-up")->type_name("NAME");

    return RunProgram(app, argc, argv, [&] {
        const DesktopPlatform platform(dataFolder);
        Display display(window);
        // Closed before the game began: there is nothing to keep.
        if (LostWindow::IsLost())
            return 0;
        Audio::OpenDevice();
        {
            const Vec2 size = PlayableSize(display.Size());
            Application application(int(size.x), int(size.y));
            StartGame();
            if (!scene.empty())
                OpenAfterStartUp(scene);
            RunMainLoop(application, display);
        }
        Audio::CloseDevice();
        return 0;
    });
}
