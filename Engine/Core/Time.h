// Frame time, for animation and waits. It stands still while the game is in the background; the game clock, which
// does not, is the platform's Clock.
#pragma once

#include <cstdint>

namespace Lanternfold
{
class Time
{
public:
    // The length of this frame in seconds.
    static float Delta() { return _Delta; }
    // The sum of all frames so far.
    static double Now() { return _Now; }
    static std::int64_t Frame() { return _Frame; }

private:
    friend class Application;

    static inline float _Delta = 0;
    static inline double _Now = 0;
    static inline std::int64_t _Frame = 0;
};
}
