// What the benchmark measures. Each measure adds its figures to the report.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Lanternfold
{
class Display;

struct Figure
{
    std::string Key;
    double Value;
    std::string Meaning;
};
using Report = std::vector<Figure>;

inline constexpr int BenchWidth = 1280;
inline constexpr int BenchHeight = 720;

// The game itself: its start, its scene changes, the frames of five screens, and memory. It must come first.
void MeasureGame(Display& display, Report& report);
// A 1080p backdrop and 150 blended sprites, through the engine and through a bare SDL loop.
void MeasureDrawing(Display& display, Report& report);
// A scene of 2,000 objects, most of them inactive, stepped without drawing.
void MeasureStepping(Report& report);
// Opening the first four locations, and searching them.
void MeasurePlay(Display& display, Report& report);

template <class Work>
double MillisecondsOf(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double fraction);
}
