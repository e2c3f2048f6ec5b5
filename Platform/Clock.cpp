/*
 * Converts between calendar fields and seconds with the chrono calendar. Going there and back is
 * also the test of validity, on which Parse relies.
 */
#include "Platform/Clock.h"

#include <chrono>
#include <cstdio>

namespace Lanternfold
{
namespace
{
std::chrono::year_month_day DateOf(const DateTime& time)
{
    return {std::chrono::year(time.Year), std::chrono::month(time.Month), std::chrono::day(time.Day)};
}
}

DateTime DateTime::FromSeconds(double seconds)
{
    // Rounds down, not towards zero: -0.5 is 23:59:59 on the last day of 1969.
    const std::chrono::sys_seconds moment{std::chrono::seconds(std::int64_t(std::floor(seconds)))};
    const auto midnight = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(midnight);
    // Counted from the midnight before, so it is not negative even before 1970. 5025 gives
    // 1:23:45.
    const auto inDay = int((moment - midnight).count());
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), inDay / 3600, inDay / 60 % 60,
            inDay % 60};
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    DateTime time;
    int length = 0;
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &time.Year, &time.Month, &time.Day, &time.Hour,
                &time.Minute, &time.Second, &length);
    // The length is stored only when the whole pattern has matched, so it stays 0 for a text cut
    // short, and it differs from the size when anything follows.
    return length > 0 && length == int(text.size()) && time.IsValid() ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToText() const
{
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", Year, Month, Day, Hour, Minute, Second);
    return text;
}

double DateTime::ToSeconds() const
{
    const auto days = double(std::chrono::sys_days(DateOf(*this)).time_since_epoch().count());
    return ((days * 24 + Hour) * 60 + Minute) * 60 + Second;
}

bool DateTime::IsValid() const
{
    // Impossible fields come back changed: 30 February 2026 returns as 2 March.
    return Year >= 1 && Year <= 9999 && FromSeconds(ToSeconds()) == *this;
}
}
