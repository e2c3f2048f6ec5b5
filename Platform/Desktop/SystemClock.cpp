/*
 * Adds a fixed boot time to the system's count of seconds since boot, which also runs on while the
 * machine sleeps.
 */
#include "Platform/Desktop/SystemClock.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Strings.h"
#include "Platform/SettingsStore.h"

#include <ctime>

namespace Lanternfold
{
namespace
{
double Read(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}
}

SystemClock::SystemClock(SettingsStore& settings) : _BootTime(SystemClock::WallTime() - Read(CLOCK_BOOTTIME))
{
    const std::string boot(Trim(Files::Read("/proc/sys/kernel/random/boot_id").value_or("")));
    // If the calendar clock is set an hour ahead between two runs, a fresh estimate comes out 3600
    // too large; the same boot ID brings the stored one back. Without a readable boot ID each run
    // uses its own estimate.
    if (!boot.empty() && settings.Get("Clock.Boot") == boot)
        _BootTime = ParseNumber<double>(settings.Get("Clock.BootTime")).value_or(_BootTime);
    settings.Set("Clock.Boot", boot);
    settings.Set("Clock.BootTime", ToText(_BootTime));
}

double SystemClock::Now() const
{
    return _BootTime + Read(CLOCK_BOOTTIME);
}

double SystemClock::WallTime() const
{
    const double now = Read(CLOCK_REALTIME);
    const auto whole = std::time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // Local time as a count of seconds: at UTC+2 it is 7200 ahead of UnixTime.
    return now + double(local.tm_gmtoff);
}

double SystemClock::UnixTime() const
{
    return Read(CLOCK_REALTIME);
}
}
