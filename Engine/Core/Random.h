// The one generator behind every draw that the rules make. The same seed gives the same game on every machine.
#pragma once

#include <cstdint>
#include <utility>

namespace Lanternfold::Random
{
void Seed(std::uint32_t seed);
// Uniform in [min, max); `min` when the range is empty.
int Range(int min, int max);
// Uniform in [min, max].
float Range(float min, float max);
// Uniform in [0, 1].
float Value();

template <class List>
void Shuffle(List& list)
{
    for (int i = int(list.size()) - 1; i > 0; --i)
        std::swap(list[i], list[Range(0, i + 1)]);
}
}
