// The game clock of a desktop: the time since boot, tied to the calendar once for each boot. Setting the system's clock
// moves it neither while the game runs nor between two runs.
#pragma once

#include "Platform/Clock.h"

namespace Lanternfold
{
class SettingsStore;

class SystemClock : public Clock
{
public:
    explicit SystemClock(SettingsStore& settings);

    double Now() const override;
    double WallTime() const override;
    double UnixTime() const override;

private:
    double _BootTime;
};
}
