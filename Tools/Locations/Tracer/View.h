// How the set is seen: the camera, the lamps, the sky and the air. Mirrored in workshop/tracer.py.
#pragma once

#include "Math.h"

// Only the first lamps cast shadows; later ones are small glows such as candle flames.
constexpr int ShadowLamps = 10;
constexpr int MaxLamps = 48;

// A lamp's light as it arrives at one point, shadows aside.
struct Beam
{
    vec3 Direction, Colour;
    float Distance, Spread;

    vec3 Jittered(vec2 random) const { return glm::normalize(Direction + Spread * OnDisc(Direction, random)); }
};

struct Lamp
{
    vec3 Position, Colour, Aim;
    float Radius;
    float Cone;  // cosine of a spot's half angle; -1 shines all round
    float Reach; // a glow fades out by this distance; 0 for no limit
    float Haze;  // how strongly its light shows in the air
    int Distant; // sun or moon, shining along Aim

    Beam At(vec3 point) const
    {
        if (Distant)
            return {-Aim, Colour, Far, Radius};
        const vec3 offset = Position - point;
        const float square = glm::dot(offset, offset) + 1e-8f, distance = std::sqrt(square);
        const vec3 direction = offset / distance;
        float strength = 1 / (square + Radius * Radius + 0.06f);
        if (Cone > -1)
            strength *= Ramp(Cone, glm::mix(Cone, 1.0f, 0.55f), -glm::dot(direction, Aim));
        if (Reach > 0)
            strength *= Ramp(Reach, 0, distance);
        return {direction, Colour * strength, distance - std::min(Radius, 0.05f), Radius / std::max(distance, Radius)};
    }
};

struct View
{
    vec3 Eye, Forward, Right, Down; // Right and Down span one pixel at distance 1
    int Width, Height;
    vec3 Ambient, Zenith, Horizon, MoonDirection, MoonColour, FogColour;
    vec3 AirLow, AirHigh; // the box in which the air catches light
    float Cloud, Stars, FogDensity, Shafts;
    int LampCount;
    Lamp Lamps[MaxLamps];

    vec3 Ray(float x, float y) const
    {
        return glm::normalize(Forward + Right * (x - Width * 0.5f) + Down * (y - Height * 0.5f));
    }

    float PixelAngle() const { return glm::length(Right); }

    vec3 SkyLight(vec3 direction) const { return glm::mix(Horizon, Zenith, Ramp(-0.12f, 0.42f, direction.z)); }

    vec3 Sky(vec3 direction) const
    {
        const float toMoon = glm::length(direction - MoonDirection);
        const vec3 halo = MoonColour * (0.06f * std::exp(-toMoon * 9) + 0.012f * std::exp(-toMoon * 2));
        const vec3 above = vec3(direction.x, direction.y, 0.3f) / (std::abs(direction.z) + 0.16f);
        const float cloud = Cloud * Ramp(0.4f, 0.68f, Clouds(above * vec3(0.9f, 1.5f, 1), 5));
        const vec3 cell = glm::floor(direction * 420.0f);
        const float star = Ramp(0.996f, 1, Hash01(int(cell.x), int(cell.y), int(cell.z))) *
                           Ramp(0.5f, 0.1f, glm::length(direction * 420.0f - cell - 0.5f));
        const vec3 moon = MoonColour * Ramp(0.026f, 0.024f, toMoon) * (0.25f + Clouds(direction * 70.0f, 3));
        const vec3 clear = SkyLight(direction) + halo + Stars * star * Ramp(0, 0.15f, direction.z);
        return glm::mix(clear, SkyLight(direction) * 0.45f + Horizon * 0.12f + halo * 1.8f, cloud) + moon;
    }
};
