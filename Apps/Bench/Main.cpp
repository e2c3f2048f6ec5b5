/*
 * Runs the measures one after the other on a single display and prints their figures as a table or
 * as one JSON object. The measures append to a shared report, and Print walks it only at the end.
 * A measure that throws therefore leaves no partial output, and RunProgram turns its exception
 * into an error message.
 */
#include "../Common/CommandLine.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Sdl/Display.h"
#include "Measures.h"

#include <nlohmann/json.hpp>

using namespace Lanternfold;

namespace
{
void Print(const Report& report, bool asJson)
{
    nlohmann::ordered_json json;
    for (const Figure& figure : report)
    {
        // JSON values keep three decimals, so 12.34567 becomes 12.346. Keys must differ between
        // figures, or the later one overwrites the earlier.
        json[figure.Key] = std::round(figure.Value * 1000) / 1000;
        if (!asJson)
            std::printf("%-18s %10.2f  %s\n", figure.Key.c_str(), figure.Value, figure.Meaning.c_str());
    }
    if (asJson)
        std::puts(json.dump().c_str());
}
}

int main(int argc, char** argv)
{
    bool asJson = false;
    CLI::App app("Measures the game's speed and memory. Without a display it draws off screen.", "lanternfold-bench");
    app.add_flag("--json", asJson, "Print one JSON object instead of a table");

    return RunProgram(app, argc, argv, [&] {
        Log::EchoLevel = LogLevel::Error;
        Display display({.Title = "Lanternfold benchmark",
                         .Width = BenchWidth,
                         .Height = BenchHeight,
                         .VerticalSync = false,
                         .Hidden = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")});
        Report report;
        // The start time runs from the start of the process and the peak memory covers all that
        // came before, so a measure placed ahead of this one would be counted in both.
        MeasureGame(display, report);
        MeasurePlay(display, report);
        MeasureDrawing(display, report);
        MeasureStepping(report);
        Print(report, asJson);
        return 0;
    });
}
