/*
 * Builds a harness from the command line's options and then answers commands from standard input,
 * one line out for each line in. The saved profile is read before the harness is made, because it
 * is part of its options. The game then runs until a profile exists and, if asked, until the
 * chosen scene is loaded; only after that is the first command read. The loop ends with the input
 * or with the game.
 */
#include "../Common/CommandLine.h"
#include "Driver.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"
#include "Scenes/Game.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Tests/Support/GameProbe.h"

using namespace Lanternfold;

int main(int argc, char** argv)
{
    HarnessOptions options{.Start = StartGame};
    std::string saveFile;
    std::string scene;

    CLI::App app("Lanternfold with simulated time and no display, steered from standard input.", "lanternfold-driver");
    app.add_option("--data", options.DataFolder, "The data folder; a temporary one without this")->type_name("DIR");
    AddSizeOption(app, "--size", options.Width, options.Height, "The screen, 1280x720 without this");
    app.add_option("--now", options.Now, "The local time at the start")->capture_default_str();
    app.add_option("--locale", options.Locale, "The system's language")->capture_default_str();
    app.add_option("--save", saveFile, "An XML profile to put into the settings store first")->type_name("FILE");
    app.add_option("--scene", scene, "A scene to open after start-up")->type_name("NAME");

    return RunProgram(app, argc, argv, [&] {
        // No file name gives an empty save, while an unreadable file gives no value at all, which
        // the next check turns into an error.
        const auto save = saveFile.empty() ? "" : Files::Read(saveFile);
        if (!save)
            throw EngineError("Cannot read " + saveFile + ".");
        options.Save = *save;

        Harness game(options);
        game.WaitUntil(Profile::Exists);
        if (!scene.empty())
        {
            // The chosen scene is loaded only once start-up is over.
            GameProbe::FinishStartUp(game);
            if (!SceneManager::Exists(scene))
                throw EngineError("There is no scene called " + scene + ".");
            SceneManager::Load(scene);
            game.Step();
        }
        Driver driver(game);
        // The game is asked first, so after a quit command the program ends without waiting for
        // another line. std::endl flushes each answer, which a caller on a pipe needs before it
        // sends its next command.
        for (std::string line; game.IsRunning() && std::getline(std::cin, line);)
            std::cout << driver.Answer(line) << std::endl;
        game.Quit();
        return 0;
    });
}
