// The two kinds of time: the game clock, which the player cannot set, and the device's calendar, which they can.
#pragma once

#include "Platform/Service.h"

#include <optional>
#include <string>
#include <string_view>

namespace Lanternfold
{
// A local date and time. Both clocks count seconds from 1970-01-01 00:00:00 on the local calendar.
struct DateTime
{
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    static DateTime FromSeconds(double seconds);
    // Reads "2026-03-02T10:00:00".
    static std::optional<DateTime> Parse(std::string_view text);
    // In the form that Parse reads.
    std::string ToText() const;
    double ToSeconds() const;
    bool IsValid() const;
    auto operator<=>(const DateTime&) const = default;
};

class Clock : public Service<Clock>
{
public:
    // Ignores changes of the device's clock, and counts time spent suspended.
    virtual double Now() const = 0;
    // What the device's calendar says.
    virtual double WallTime() const = 0;
    // Seconds since 1970 in UTC.
    virtual double UnixTime() const = 0;

    DateTime LocalTime() const { return DateTime::FromSeconds(WallTime()); }
};

// Time for the driver and the tests: it moves only when told to.
class SimulatedClock : public Clock
{
public:
    explicit SimulatedClock(double now) : _Now(now) {}

    void Advance(double seconds) { _Now += seconds; }

    double Now() const override { return _Now; }
    double WallTime() const override { return _Now; }
    double UnixTime() const override { return _Now; }

private:
    double _Now;
};
}
