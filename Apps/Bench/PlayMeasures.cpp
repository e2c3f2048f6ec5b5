/*
 * Times how long a location takes to open and how long a step of searching in it takes, over the
 * first two episodes. For each location the lobby is entered and drawn untimed, then the opening
 * is timed up to its first shown picture. Six moves follow, each with sixty timed steps and no
 * drawing.
 */
#include "Engine/Render/Sdl/Display.h"
#include "Measures.h"
#include "Scenes/Game.h"
#include "Scripts/Data/Config/ConfigFiles.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Config/LocationConfig.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Tests/Support/GameProbe.h"
#include "Tests/Support/Harness.h"
#include "Tests/Support/Players/SearchPlayer.h"
#include "Tests/Support/Plays.h"
#include "Tests/Support/Progress.h"

#include <ranges>

namespace Lanternfold
{
void MeasurePlay(Display& display, Report& report)
{
    Harness game({.Width = BenchWidth, .Height = BenchHeight, .Start = StartGame});
    GameProbe::FinishStartUp(game);
    Progress::SkipTutorial();
    Progress::CloseEpisodes(1);

    std::vector<double> loads, updates;
    for (const EpisodeDesc& episode : DataBase::Instance->Episodes | std::views::take(2))
    {
        for (const LocationConfig& location : episode.EpisodeLocationConfig.Configs)
        {
            Progress::EnterLobby(game);
            // Showing the lobby before the clock starts keeps that work out of the location's
            // figure.
            display.Gather();
            display.Show();
            // Plays::Open takes only the game, so the choice of location has to be made before it.
            Plays::Select(episode.ID, location.ID, LocationGameType::Words);
            loads.push_back(MillisecondsOf([&] {
                Plays::Open(game);
                display.Gather();
                display.Show();
            }));
            // A find every second, so that its effects are in the figure.
            for (int move = 0; move < 6; ++move)
            {
                // The move itself is not timed, only the steps after it: 6 * 60 = 360 samples for
                // each location.
                SearchPlayer::Act(game);
                for (int frame = 0; frame < 60; ++frame)
                    updates.push_back(MillisecondsOf([&game] { game.Step(); }));
            }
        }
    }
    // With four loads the index is 0.5 * 3, cut to 1, so the figure is the second fastest load.
    report.push_back({"location_ms", Percentile(loads, 0.5), "from asking for a location to its first picture"});
    report.push_back(
        {"play_update_ms", Percentile(updates, 0.99), "a frame of a search without drawing, 99th percentile"});
}
}
