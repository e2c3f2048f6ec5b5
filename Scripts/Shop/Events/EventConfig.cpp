/*
 * Works out whether a yearly event is on and how long it has left, by parsing its two dates
 * strictly and moving both by the same number of years to the occurrence that matters now.
 */
#include "Scripts/Shop/Events/EventConfig.h"

#include "Engine/Core/Numbers.h"
#include "Platform/Clock.h"

#include <algorithm>

namespace Lanternfold
{
namespace
{
std::optional<DateTime> ParseDate(std::string_view text)
{
    constexpr std::string_view Shape = "00/00/0000";
    const auto fits = [](char found, char wanted) {
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
    };
    // Checks length, digits and slashes, so the ParseNumber results below can be dereferenced.
    if (!std::ranges::equal(text, Shape, fits))
        return std::nullopt;

    const auto number = [&](std::size_t from, std::size_t length) {
        return *ParseNumber<int>(text.substr(from, length));
    };
    const DateTime date{.Year = number(6, 4), .Month = number(0, 2), .Day = number(3, 2)};
    return date.IsValid() ? std::optional(date) : std::nullopt;
}

double MidnightOf(DateTime date, int yearsLater)
{
    date.Year += yearsLater;
    // 29 February 2024 one year later becomes 28 February 2025.
    if (!date.IsValid()) // 29 February
        --date.Day;
    return date.ToSeconds();
}
}

std::optional<double> EventConfig::GetTimeLeft(double wallTime) const
{
    const auto start = ParseDate(StartDate);
    const auto end = ParseDate(EndDate);
    if (!start || !end)
        return std::nullopt;

    // Early in the year, a range that crosses New Year began the year before.
    const DateTime today = DateTime::FromSeconds(wallTime);
    // For 12/20/2023 to 01/10/2024, on 5 January 2026 this is true and years is 2, giving
    // 12/20/2025 to 01/10/2026. The floor of 0 keeps an event from running before its first year.
    const bool beganLastYear = start->Year != end->Year && today.Month <= end->Month;
    const int years = std::max(0, today.Year - start->Year - (beganLastYear ? 1 : 0));

    if (wallTime < MidnightOf(*start, years) || wallTime > MidnightOf(*end, years))
        return std::nullopt;
    return MidnightOf(*end, years) - wallTime;
}

bool EventConfig::IsDate(std::string_view text)
{
    return ParseDate(text).has_value();
}
}
