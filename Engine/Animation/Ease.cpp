/*
 * Maps a fraction of the way between two keys to an eased fraction. Eased settles both ends
 * itself, so the formulas only see values strictly between 0 and 1, and the Out forms of several
 * curves are the In forms mirrored through the rest of the way.
 */
#include "Engine/Animation/Ease.h"

#include "Engine/Core/Math.h"

#include <cmath>

namespace Lanternfold
{
namespace
{
float Back(float t)
{
    constexpr float Overshoot = 1.70158f;
    // Dips below zero first: at 0.5 it gives about -0.088, so OutBack is at about 1.088 there.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

// A fall, then three ever lower hops.
float Bounce(float t)
{
    const float x = t * 2.75f;
    const auto hop = [x](float center, float halfWidth) {
        // A parabola that is 1 at both edges of the hop, so the pieces join without a jump. The
        // first hop sinks to 0.75, the next to 0.9375.
        return 1 + (x - center) * (x - center) - halfWidth * halfWidth;
    };
    return x < 1 ? x * x : x < 2 ? hop(1.5f, 0.5f) : x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float InOut(float t, float power)
{
    return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}
}

float Eased(Ease ease, float t)
{
    // Keeps the ends exact: InExpo alone would start near 0.001, and Step would never reach 1.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    const float rest = 1 - t;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::Step:
        return 0;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::InOutQuad:
        return InOut(t, 2);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - rest * rest * rest;
    case Ease::InOutCubic:
        return InOut(t, 3);
    case Ease::InOutSine:
        return (1 - std::cos(t * Pi)) / 2;
    case Ease::InExpo:
        return std::exp2(-10 * rest);
    case Ease::OutExpo:
        return 1 - std::exp2(-10 * t);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return 1 - Back(rest);
    case Ease::OutBounce:
        return Bounce(t);
    case Ease::Spring:
        return 1 - std::exp(-5 * t) * std::cos(3.5f * Pi * t * t) * rest;
    }
    return t;
}
}
