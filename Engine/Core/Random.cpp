#include "Engine/Core/Random.h"

#include "Engine/Core/RunReset.h"

#include <random>

namespace Lanternfold::Random
{
namespace
{
// The standard fixes this engine's numbers but not those of its distributions, so the scaling is ours.
std::mt19937 Generator;
const RunReset Reset([] { Generator.seed(); });
}

void Seed(std::uint32_t seed)
{
    Generator.seed(seed);
}

int Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = std::uint64_t(std::int64_t(max) - min);
    return int(min + std::int64_t(Generator() * span >> 32));
}

float Range(float min, float max)
{
    return min + (max - min) * Value();
}

float Value()
{
    return float(double(Generator()) / double(std::mt19937::max()));
}
}
