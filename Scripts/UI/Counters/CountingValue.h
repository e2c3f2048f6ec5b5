// A number on its way to a target at a steady rate, which is what every counter shows.
#pragma once

#include "Engine/Core/Time.h"

#include <algorithm>

namespace Lanternfold
{
class CountingValue
{
public:
    double Current() const { return _Current; }
    int Whole() const { return int(_Current); }

    void Set(int value) { _Current = _Target = value; }
    void Finish() { _Current = _Target; }

    // With no time to take, it arrives in the next frame.
    void CountTo(int target, float seconds)
    {
        _Target = target;
        _Distance = _Target - _Current;
        _Seconds = seconds;
    }

    // Moves on by one frame; false when it was at rest.
    bool Step()
    {
        if (_Current == _Target)
            return false;
        const double next = _Seconds > 0 ? _Current + _Distance * Time::Delta() / _Seconds : _Target;
        _Current = _Distance >= 0 ? std::min(next, _Target) : std::max(next, _Target);
        return true;
    }

private:
    double _Current = 0;
    double _Target = 0;
    double _Distance = 0;
    double _Seconds = 0;
};
}
