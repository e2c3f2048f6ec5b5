// The noisy half of a picture: for each point seen, how much of each lamp reaches it, the bounced light and the
// reflection. It is traced with few rays and then smoothed along surfaces. Textures, relief and highlights are
// applied afterwards, so they stay sharp.
#pragma once

#include "View.h"
#include "World.h"

#include <array>

struct Region
{
    int X, Y, Width, Height;
};

struct Lighting
{
    // One visibility for each shadow lamp, then bounced light and reflection.
    alignas(64) std::array<float, 16> Values{};

    vec3 Bounced() const { return {Values[10], Values[11], Values[12]}; }
    vec3 Reflected() const { return {Values[13], Values[14], Values[15]}; }
};

class LightMap
{
public:
    // `spacing` is the distance between its points in pixels; `rays` the samples per lamp and bounce.
    LightMap(const Stage& stage, const View& view, Region region, float spacing, int rays);

    Lighting At(float x, float y, const Hit& hit) const;

private:
    struct Guide
    {
        vec3 Point, Normal;
        float Tolerance = 0; // 0 where nothing was hit
        float Roughness = 1;

        float Likeness(vec3 point, vec3 normal) const;
    };

    void Gather(const Stage& stage, const View& view, int x, int y, int rays);
    void Smooth(int step);

    Region _Region;
    float _Spacing;
    int _Width, _Height;
    std::vector<Guide> _Guides;
    std::vector<Lighting> _Lights;
};
