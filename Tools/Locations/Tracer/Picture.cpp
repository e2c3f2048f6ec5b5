/*
 * Paint first builds a LightMap for the region, then sends several eye rays per pixel through
 * Look. Look walks through panes of glass with ShadeGlass, gathering their light and dimming what
 * lies behind, until it meets a solid surface for Shade or the sky; fog and air come last. Shade
 * takes shadows, bounced light and reflections from the map and adds texture, relief and
 * highlights at full sharpness. PaintShadow works apart from all this: it traces the set and the
 * item as two separate stages and compares them.
 */
#include "Picture.h"

namespace
{
// The size of the lamp widens the highlight as roughness does, and the last constant keeps the
// width above zero. Facing the lamp squarely, a width of 0.1 gives 25; a width of 0.05 would give
// 100 and is capped at 60.
float Highlight(const Surface& surface, const Beam& beam, vec3 ray)
{
    const float width = surface.Roughness * surface.Roughness + 0.3f * std::min(beam.Spread, 0.4f) + 0.008f;
    const vec3 half = glm::normalize(beam.Direction - ray);
    const float facing = std::max(0.0f, glm::dot(half, surface.Normal)), along = glm::dot(half, beam.Direction);
    const float falloff = facing * facing * (width * width - 1) + 1;
    return std::min(60.0f, width * width / (4 * falloff * falloff * std::max(0.2f, along * along)));
}

// Zero where the surface is seen head on, rising to 1 at its outline. The clamp covers relief
// normals that turn away from the eye.
float Fresnel(vec3 normal, vec3 ray, float power)
{
    return std::pow(std::clamp(1 + glm::dot(normal, ray), 0.0f, 1.0f), power);
}

// Soft bands of studio light, so that brass and glass keep their shape in a dark room.
vec3 Sheen(const View& view, vec3 direction)
{
    const float bands = Ramp(-0.35f, 0.7f, direction.z) * (0.55f + 0.45f * std::sin(5 * direction.x + 3 * direction.z));
    return glm::mix(view.Ambient, vec3(1.1f, 1, 0.85f) * Luminance(view.Ambient), 0.75f) * (0.2f + 3.2f * bands);
}

vec3 Shade(const View& view, const Hit& hit, const Lighting& light, vec3 ray)
{
    const Surface surface = Examine(hit, hit.Distance * view.PixelAngle());
    // Relief that tilts upwards gets more bounced light: a normal whose z rises from 0 to 0.5 gets
    // 1.4 times as much.
    vec3 diffuse = light.Bounced() * (1 + 0.8f * (surface.Normal.z - hit.Normal.z)), gloss(0);
    for (int i = 0; i < view.LampCount; ++i)
    {
        // The map holds visibility just for the shadow lamps; its next slots are bounced light, so
        // later lamps must not index it and count as fully visible.
        const float visible = i < ShadowLamps ? light.Values[i] : 1;
        if (visible < 1e-3f)
            continue;
        const Beam beam = view.Lamps[i].At(hit.Point);
        const vec3 arriving = beam.Colour * (visible * std::max(0.0f, glm::dot(beam.Direction, surface.Normal)));
        diffuse += arriving;
        if (surface.Roughness > 0.045f || surface.Metal < 1) // a mirror would show lamps that have no fitting
            gloss += arriving * Highlight(surface, beam, ray);
    }
    const float smooth = 1 - surface.Roughness;
    const float edge = Fresnel(surface.Normal, ray, 4) * smooth * smooth * smooth;
    // Compares bounced light with ambient light to dim the sheen in enclosed places, where bands
    // of studio light would look pasted on.
    const float open = std::min(1.0f, Luminance(light.Bounced()) / (Luminance(view.Ambient) + 1e-5f));
    const vec3 sheen = Sheen(view, glm::reflect(ray, surface.Normal)) * open * Ramp(0, 0.18f, surface.Roughness);
    const vec3 paint = surface.Colour * diffuse + 0.045f * gloss + (0.05f * smooth + edge) * light.Reflected();
    const vec3 metal = surface.Colour * (0.7f * gloss + light.Reflected() + 0.6f * sheen + 0.1f * diffuse);
    return glm::mix(paint, metal, surface.Metal) + surface.Glow;
}

// What a pane or bottle adds in front of whatever is behind it; `through` loses what the glass holds back.
vec3 ShadeGlass(const Stage& stage, const View& view, const Hit& hit, vec3 ray, vec3& through)
{
    const Material& look = hit.Piece->Look;
    const Surface surface{look.Colour, hit.Normal, look.Glow, look.Roughness, 0};
    vec3 diffuse = view.Ambient, gloss(0);
    for (int i = 0; i < std::min(view.LampCount, ShadowLamps); ++i)
    {
        const Beam beam = view.Lamps[i].At(hit.Point);
        const float facing = glm::dot(beam.Direction, hit.Normal);
        // Shadow rays ignore clear parts, so neither this pane nor other glass blocks the lamp.
        if (Luminance(beam.Colour) < 0.01f || stage.Blocked(hit.Point, beam.Direction, beam.Distance))
            continue;
        // Light from either side brightens the body of the glass, whereas the highlight needs the
        // lamp in front.
        diffuse += beam.Colour * std::abs(facing) * 0.6f;
        gloss += beam.Colour * std::max(0.0f, facing) * Highlight(surface, beam, ray);
    }
    const float edge = Fresnel(hit.Normal, ray, 2), clear = look.Clear * (1 - 0.75f * edge);
    const vec3 added = 0.06f * gloss + (0.03f + 0.3f * edge) * Sheen(view, glm::reflect(ray, hit.Normal)) +
                       (1 - clear) * 0.6f * look.Colour * diffuse + look.Glow;
    // The pane's own light is dimmed by the panes in front of it, so through must be used before
    // this pane reduces it. Two white panes that each pass 0.8 leave 0.64 for what lies behind.
    const vec3 colour = through * added;
    through *= glm::mix(vec3(1), look.Colour, 0.7f) * clear;
    return colour;
}

// Returns colour already scaled by coverage, which Paint relies on when it divides by the summed
// alpha.
vec4 Look(const Stage& stage, const View& view, const Air& air, const LightMap& map, float x, float y)
{
    const vec3 ray = view.Ray(x, y);
    vec3 colour(0), through(1);
    Hit hit = stage.Trace(view.Eye, ray, RayKind::Eye);
    float distance = hit.Distance;
    bool covered = false;
    for (int panes = 0; hit.Owner && hit.Piece->Look.Clear > 0; ++panes)
    {
        covered |= hit.Source == stage.Item;
        colour += ShadeGlass(stage, view, hit, ray, through);
        // The small step gets past the pane just hit. After the sixth pane a Bounce ray skips any
        // remaining glass, which ends the loop.
        hit = stage.Trace(view.Eye + ray * (distance + 5e-4f), ray, panes < 5 ? RayKind::Eye : RayKind::Bounce);
        // Distance is counted from the eye again, since fog, air and the texture footprint depend
        // on the whole path.
        hit.Distance = distance += 5e-4f + hit.Distance;
    }
    // The item is hidden by the set or missed altogether, so the sample stays empty.
    if (stage.Item && !covered && hit.Source != stage.Item)
        return vec4(0);
    // Glass with nothing behind it is partly covered: if it lets 0.8 through, its alpha is 0.3.
    if (!stage.Set && !hit.Owner)
        return {colour, std::min(1.0f, 1.1f - Luminance(through))};

    // Fog starts 4.5 units from the eye; with density 0.1, a surface at 14.5 keeps 37 percent of
    // its own colour. Sky is fogged towards the horizon instead.
    const float clear = hit.Owner             ? std::exp(-view.FogDensity * std::max(0.0f, distance - 4.5f))
                        : view.FogDensity > 0 ? Ramp(-0.03f, 0.12f, ray.z)
                                              : 1;
    const vec3 seen = hit.Owner ? Shade(view, hit, map.At(x, y, hit), ray) : view.Sky(ray);
    colour += through * glm::mix(view.FogColour, seen, clear) + air.Between(view, x, y, distance);
    return {colour, 1};
}
} // namespace

void Paint(const Stage& stage, const View& view, const Air& air, Region region, float spacing, int rays, int grid,
           vec4* pixels)
{
    const LightMap map(stage, view, region, spacing, rays);
#pragma omp parallel for schedule(dynamic, 4)
    for (int y = 0; y < region.Height; ++y)
        for (int x = 0; x < region.Width; ++x)
        {
            // Bright samples count for less, or one highlight would make the whole pixel white and jagged.
            vec3 sum(0);
            float weights = 1e-9f, coverage = 0;
            for (int i = 0; i < grid * grid; ++i)
            {
                // A turned grid gives each sample its own column and row, which smooths nearly
                // level and upright edges. For grid 2 the offsets are (0.125, 0.375), (0.625,
                // 0.125), (0.375, 0.875) and (0.875, 0.625).
                const int column = i % grid, row = i / grid;
                const vec2 offset =
                    (vec2(column, row) + (vec2(row, grid - 1 - column) + 0.5f) / float(grid)) / float(grid);
                const vec4 sample = Look(stage, view, air, map, region.X + x + offset.x, region.Y + y + offset.y);
                const float weight = 1 / (1 + Luminance(vec3(sample)));
                sum += vec3(sample) * weight;
                // Weighting by alpha undoes the scaling by coverage, so empty samples don't darken
                // the item's edge. Coverage itself is a plain average.
                weights += sample.a * weight;
                coverage += sample.a;
            }
            pixels[y * region.Width + x] = {sum / weights, coverage / (grid * grid)};
        }
}

void PaintShadow(const Stage& stage, const View& view, Region region, int step, int rays, float* shares)
{
    const Stage set{stage.Set, nullptr}, item{nullptr, stage.Item};
    // Rounds down, so 100 pixels at step 8 give 12 values, and the rows of shares are that long.
    const int width = region.Width / step, height = region.Height / step;
#pragma omp parallel for schedule(dynamic, 4)
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const vec3 ray = view.Ray(region.X + (x + 0.5f) * step, region.Y + (y + 0.5f) * step);
            const Hit hit = set.Trace(view.Eye, ray, RayKind::Bounce);
            shares[y * width + x] = 0;
            if (!hit.Owner)
                continue;
            const Sampler sampler(x, y);
            // The total starts with light from all around; the item takes away the part of it
            // whose rays it blocks.
            float total = 1.3f * Luminance(view.Ambient + view.Zenith), lost = 0;
            for (int k = 0; k < 2 * rays; ++k)
                if (item.Blocked(hit.Point, OnHemisphere(hit.Normal, sampler.Spread(k, 2 * rays)), Far))
                    lost += total / (2 * rays);
            for (int i = 0; i < std::min(view.LampCount, ShadowLamps); ++i)
            {
                const Beam beam = view.Lamps[i].At(hit.Point);
                const float share = Luminance(beam.Colour) * glm::dot(beam.Direction, hit.Normal) / rays;
                for (int k = 0; k < rays && share > 5e-4f; ++k)
                {
                    const vec3 direction = beam.Jittered(sampler.Spread(k, rays));
                    // Light that the set already holds back counts neither as present nor as lost,
                    // so the item can't darken a spot twice.
                    if (set.Blocked(hit.Point, direction, beam.Distance))
                        continue;
                    total += share;
                    lost += item.Blocked(hit.Point, direction, beam.Distance) ? share : 0;
                }
            }
            // With 0.2 from all around and 0.6 from a lamp that only the item blocks, the share is
            // 0.6 / 0.8 = 0.75.
            shares[y * width + x] = lost / total;
        }
}
