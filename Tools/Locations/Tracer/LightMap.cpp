/*
 * Lays a coarse lattice of points over a region of the picture, traces a few rays for each and
 * smooths the result, so that a later lookup can blend nearby points into light for one pixel. The
 * constructor does the costly work in order: Gather fills a guide and sixteen light values per
 * point, then five Smooth passes average the values between points whose guides agree. At reads
 * the finished lattice and changes nothing, so many threads may call it at once. Guides stay fixed
 * after gathering; a Tolerance of 0 marks a point to be ignored.
 */
#include "LightMap.h"

namespace
{
constexpr float MirrorLimit = 0.42f; // rougher surfaces reflect the bounced light instead of tracing their own
constexpr float BounceLimit = 1.6f;

// The light on a point from one lamp, chosen by its share.
vec3 OneLamp(const Stage& stage, const View& view, const Hit& hit, Sampler& sampler)
{
    // One pass picks a lamp with a chance proportional to its weight, and needs just one random
    // number and one shadow ray. With weights 1 and 3, the second lamp has share 0.75; a pick of
    // 0.9 keeps the first and becomes (0.9 - 0.75) / 0.25 = 0.6, evenly spread again for the next
    // lamp. The first lamp with any weight has share 1 and is taken, so chosen is set whenever
    // total is above 0.
    Beam chosen{};
    vec3 all(0);
    float total = 0, pick = sampler.Next();
    for (int i = 0; i < std::min(view.LampCount, ShadowLamps); ++i)
    {
        Beam beam = view.Lamps[i].At(hit.Point);
        beam.Colour *= std::max(0.0f, glm::dot(beam.Direction, hit.Normal));
        const float weight = std::sqrt(Luminance(beam.Colour));
        if (weight <= 0)
            continue;
        total += weight;
        const float share = weight / total;
        if (pick <= share)
        {
            chosen = beam;
            all = beam.Colour / weight;
            pick /= share;
        }
        else
            pick = (pick - share) / (1 - share);
    }
    // Dividing by the weight and multiplying by the total makes up for the lamps left out, so the
    // average over many calls equals the sum of all lamps.
    return total > 0 && !stage.Blocked(hit.Point, chosen.Direction, chosen.Distance) ? all * total : vec3(0);
}

// The light that comes back along a ray. Ambient light stands in for all later bounces; it fades in corners.
vec3 Incoming(const Stage& stage, const View& view, vec3 from, vec3 direction, bool mirrored, Sampler& sampler)
{
    const Hit hit = stage.Trace(from, direction, RayKind::Bounce);
    const vec3 ambient =
        view.Ambient * (0.75f + 0.45f * direction.z) * (mirrored ? 0.15f : 1) * Ramp(-0.1f, 0.9f, hit.Distance);
    if (!hit.Owner)
        return ambient + (mirrored ? view.Sky(direction) : view.SkyLight(direction));
    const vec3 glow = hit.Piece->Look.Glow * (mirrored ? 0.5f : 0.1f);
    const vec3 light = PlainColour(hit) * (1.25f * OneLamp(stage, view, hit, sampler) + view.Ambient * 0.7f) + glow;
    // Scales the light down to a luminance of 1.6 without changing its hue, so one lucky ray can't
    // leave a bright speck: a luminance of 3.2 is halved. The small constant keeps black from
    // dividing by zero.
    return ambient + light * std::min(1.0f, BounceLimit / (Luminance(light) + 1e-6f));
}

// Averages rays around the mirror direction, using the normal with its relief. The blur grows with
// the square of the roughness.
vec3 Reflection(const Stage& stage, const View& view, const Hit& hit, vec3 ray, int rays, Sampler& sampler)
{
    const Surface surface = Examine(hit, hit.Distance * view.PixelAngle());
    const vec3 mirror = glm::reflect(ray, surface.Normal);
    vec3 sum(0);
    for (int i = 0; i < rays; ++i)
    {
        const float blur = 1.6f * surface.Roughness * surface.Roughness;
        vec3 direction = glm::normalize(mirror + blur * OnDisc(mirror, sampler.Spread(i, rays)));
        // A tilted normal or a wide blur can send the ray into the surface; mirroring it at the
        // true face brings it back out.
        if (glm::dot(direction, hit.Face) < 0)
            direction = glm::reflect(direction, hit.Face);
        sum += Incoming(stage, view, hit.Point, direction, true, sampler);
    }
    return sum / float(rays);
}
} // namespace

// Weighs how far two points share a surface. The offset is measured along both normals, so points
// far apart on one flat wall still match. At one tolerance off the plane the weight halves, at two
// it falls to 1/17. Facing counts to the eighth power, with a small floor so that sharply curved
// parts still find neighbours.
float LightMap::Guide::Likeness(vec3 point, vec3 normal) const
{
    if (Tolerance == 0)
        return 0;
    const vec3 offset = point - Point;
    const float apart = (std::abs(glm::dot(offset, Normal)) + std::abs(glm::dot(offset, normal))) / Tolerance;
    float facing = std::max(0.0f, glm::dot(normal, Normal));
    facing *= facing;
    facing *= facing;
    return (facing * facing + 0.004f) / (1 + apart * apart * apart * apart);
}

// Two extra points per axis give every pixel a lattice point on its far side: 64 pixels at spacing
// 3 make 23 points, the last at 66. Each Gather writes just its own point and seeds its sampler
// from x and y, so the thread order doesn't change the picture.
LightMap::LightMap(const Stage& stage, const View& view, Region region, float spacing, int rays)
    : _Region(region), _Spacing(spacing), _Width(int(region.Width / spacing) + 2),
      _Height(int(region.Height / spacing) + 2), _Guides(size_t(_Width) * _Height), _Lights(_Guides.size())
{
#pragma omp parallel for schedule(dynamic, 4)
    for (int y = 0; y < _Height; ++y)
        for (int x = 0; x < _Width; ++x)
            Gather(stage, view, x, y, rays);
    for (int step : {1, 2, 3, 5, 9})
        Smooth(step);
}

void LightMap::Gather(const Stage& stage, const View& view, int x, int y, int rays)
{
    const vec3 ray = view.Ray(_Region.X + x * _Spacing, _Region.Y + y * _Spacing);
    // Bounce rays pass through glass, so the guide lies on the solid surface behind a pane, which
    // is also where Shade asks for light.
    const Hit hit = stage.Trace(view.Eye, ray, RayKind::Bounce);
    if (!hit.Owner)
        return;

    const float roughness = hit.Piece->Look.Roughness;
    // The tolerance is about four lattice gaps wide at the distance of the hit, so it grows as
    // surfaces recede.
    _Guides[y * _Width + x] = {hit.Point, hit.Normal, 4 * _Spacing * hit.Distance * view.PixelAngle(), roughness};
    auto& values = _Lights[y * _Width + x].Values;
    Sampler sampler(x, y);
    for (int i = 0; i < std::min(view.LampCount, ShadowLamps); ++i)
    {
        const Beam beam = view.Lamps[i].At(hit.Point);
        const float strength = Luminance(beam.Colour);
        // Lamps slightly behind the surface are kept, because relief may later tilt the normal
        // towards them.
        if (strength <= 0 || glm::dot(beam.Direction, hit.Normal) < -0.1f)
            continue;
        // Dim lamps get a quarter of the rays, rounded up: 4 becomes 1, 5 becomes 2.
        const int count = strength < 0.05f ? (rays + 3) / 4 : rays;
        for (int k = 0; k < count; ++k)
            values[i] +=
                stage.Blocked(hit.Point, beam.Jittered(sampler.Spread(k, count)), beam.Distance) ? 0 : 1.0f / count;
    }

    vec3 bounced(0);
    for (int k = 0; k < rays; ++k)
        bounced += Incoming(stage, view, hit.Point, OnHemisphere(hit.Normal, sampler.Spread(k, rays)), false, sampler);
    bounced /= float(rays);
    // Smooth surfaces get more rays because Smooth blends their reflections over fewer steps.
    const int mirrorRays = roughness < 0.12f ? 2 * rays : (rays + 1) / 2;
    const vec3 reflected =
        roughness < MirrorLimit ? Reflection(stage, view, hit, ray, mirrorRays, sampler) : bounced * 0.5f;
    for (int c = 0; c < 3; ++c)
    {
        values[10 + c] = bounced[c];
        values[13 + c] = reflected[c];
    }
}

// Shadows take only the narrow steps, reflections more of them the rougher they are, bounced light all.
void LightMap::Smooth(int step)
{
    // Every pass reads the old values and writes to a fresh buffer; smoothing in place would mix
    // finished and unfinished neighbours across threads.
    std::vector<Lighting> result(_Lights.size());
#pragma omp parallel for schedule(dynamic, 8)
    for (int y = 0; y < _Height; ++y)
        for (int x = 0; x < _Width; ++x)
        {
            const Guide& centre = _Guides[y * _Width + x];
            if (centre.Tolerance == 0)
                continue;
            const auto& own = _Lights[y * _Width + x].Values;
            std::array<float, 16> sum = own;
            float total = 1;
            for (int v = y - step; v <= y + step; v += step)
                for (int u = x - step; u <= x + step; u += step)
                {
                    if (u < 0 || v < 0 || u >= _Width || v >= _Height || (u == x && v == y))
                        continue;
                    const float weight = _Guides[v * _Width + u].Likeness(centre.Point, centre.Normal) *
                                         (u == x || v == y ? 0.75f : 0.55f);
                    total += weight;
                    for (int c = 0; c < 16; ++c)
                        sum[c] += weight * _Lights[v * _Width + u].Values[c];
                }
            // Roughness 0 gives a limit of 1.5, so only step 1 blends the reflection; from about
            // 0.34 on, all five steps do.
            const bool shadows = step <= 2, reflection = step <= 1.5f + centre.Roughness * 22;
            for (int c = 0; c < 16; ++c)
                result[y * _Width + x].Values[c] = (c < 10 ? shadows : c < 13 || reflection) ? sum[c] / total : own[c];
        }
    _Lights.swap(result);
}

Lighting LightMap::At(float x, float y, const Hit& hit) const
{
    const vec2 at = vec2(x - _Region.X, y - _Region.Y) / _Spacing;
    Lighting light;
    // Keeps the division below defined: when no point matches, the light comes out black.
    float total = 1e-30f;
    // The four points around are enough unless none of them lies on the same surface.
    for (int reach = 1; reach <= 2 && total < 0.1f; ++reach)
        for (int v = std::max(0, int(at.y) + 1 - reach); v <= std::min(_Height - 1, int(at.y) + reach); ++v)
            for (int u = std::max(0, int(at.x) + 1 - reach); u <= std::min(_Width - 1, int(at.x) + reach); ++u)
            {
                // With reach 1 this is plain bilinear blending: at 3.25, points 3 and 4 weigh 0.75
                // and 0.25. Reach 2 widens the tent to four points per axis and adds to the first
                // sum.
                const float weight = (reach - std::abs(at.x - u)) * (reach - std::abs(at.y - v)) *
                                     _Guides[v * _Width + u].Likeness(hit.Point, hit.Normal);
                total += weight;
                for (int c = 0; c < 16; ++c)
                    light.Values[c] += weight * _Lights[v * _Width + u].Values[c];
            }
    for (float& value : light.Values)
        value /= total;
    return light;
}
