// Vectors, random numbers and noise for the tracer.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>

using glm::vec2, glm::vec3, glm::vec4;

constexpr float Pi = 3.14159265f;
constexpr float Far = 1e4f;

inline float Luminance(vec3 colour)
{
    return glm::dot(colour, vec3(0.25f, 0.62f, 0.13f));
}

inline float Ramp(float from, float to, float value)
{
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

inline uint32_t Hash(uint32_t x)
{
    x = (x ^ (x >> 16)) * 0x7feb352dU;
    x = (x ^ (x >> 15)) * 0x846ca68bU;
    return x ^ (x >> 16);
}

inline float Hash01(int x, int y, int z)
{
    return Hash(x * 73856093U ^ y * 19349663U ^ z * 83492791U) * 0x1p-32f;
}

inline float Noise(vec3 point)
{
    const vec3 cell = glm::floor(point);
    vec3 f = point - cell;
    f = f * f * (3.0f - 2.0f * f);
    const int x = int(cell.x), y = int(cell.y), z = int(cell.z);
    auto row = [&](int dy, int dz) { return glm::mix(Hash01(x, y + dy, z + dz), Hash01(x + 1, y + dy, z + dz), f.x); };
    return glm::mix(glm::mix(row(0, 0), row(1, 0), f.y), glm::mix(row(0, 1), row(1, 1), f.y), f.z);
}

inline float Clouds(vec3 point, int octaves)
{
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i, weight *= 0.58f, point = point * 2.7f + 7.3f)
    {
        sum += weight * Noise(point);
        total += weight;
    }
    return sum / total;
}

// The random numbers of one pixel. Spread() is even over the pixel's samples and over its neighbours, which is
// what lets a small filter turn four shadow rays into a clean penumbra.
class Sampler
{
public:
    Sampler(int x, int y) : _State(Hash(x * 9781U + y * 68917U))
    {
        _Offset = {std::fmod(x * 0.7548776662 + y * 0.5698402910 + 1e5, 1.0),
                   std::fmod(x * 0.2862412 + y * 0.6180339887 + 1e5, 1.0)};
    }

    float Next() { return (_State = Hash(_State + 0x9e3779b9U)) * 0x1p-32f; }

    vec2 Spread(int index, int count) const
    {
        return {(index + _Offset.x) / count, glm::fract(_Offset.y + index * 0.618034f)};
    }

private:
    uint32_t _State;
    vec2 _Offset;
};

// A point of the unit disc that faces along `axis`.
inline vec3 OnDisc(vec3 axis, vec2 random)
{
    const vec3 side = glm::normalize(std::abs(axis.z) < 0.9f ? vec3(axis.y, -axis.x, 0) : vec3(0, axis.z, -axis.y));
    const float angle = 2 * Pi * random.y;
    return std::sqrt(random.x) * (side * std::cos(angle) + glm::cross(axis, side) * std::sin(angle));
}

inline vec3 OnHemisphere(vec3 normal, vec2 random)
{
    return OnDisc(normal, random) + normal * std::sqrt(std::max(1e-4f, 1 - random.x));
}
