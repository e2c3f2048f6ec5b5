// The shapes that a movement can have. Every one starts at exactly 0 and ends at exactly 1.
#pragma once

namespace Lanternfold
{
enum class Ease
{
    Linear,
    // Holds the old value, then jumps.
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
    Spring
};

float Eased(Ease ease, float t);
}
