/*
 * Finds what a ray meets, using Embree, and works out how the surface looks there. Trace and
 * Blocked search the item's scene and then the set's, while FilterHit turns down hits that don't
 * count for the kind of ray. A Hit from Trace then goes to PlainColour for a quick colour or to
 * Examine for the full surface, both of which sample textures through Map. Those two need a hit
 * whose Owner is set.
 */
#include "World.h"

namespace
{
// Carries the ray's kind through Embree to FilterHit, which casts the context pointer back to this
// type; each query must therefore pass a Context.
struct Context : RTCIntersectContext
{
    RayKind Kind;

    explicit Context(RayKind kind) : Kind(kind) { rtcInitIntersectContext(this); }
};

RTCRay MakeRay(vec3 from, vec3 direction, float reach)
{
    return {from.x, from.y, from.z, 0, direction.x, direction.y, direction.z, 0, reach, ~0U, 0, 0};
}

// The remainder of a negative number is negative in C++: for size 8, -1 stays -1 and becomes 7
// here.
int Wrap(int value, int size)
{
    value %= size;
    return value < 0 ? value + size : value;
}

// Where a hit lies in its texture, and the directions in which the texture runs there.
struct Mapping
{
    vec2 UV;
    vec3 Across, Up;
};

Mapping Map(const Hit& hit)
{
    const float tile = hit.Piece->Look.Tile;
    // Without tiling the mesh's own coordinates apply, and the directions stay zero because relief
    // is limited to tiled textures.
    if (tile == 0)
        return {hit.Piece->UV(hit.Triangle, hit.U, hit.V), {}, {}};

    const Instance& owner = *hit.Owner;
    // A vector on the left multiplies by the transpose, which measures the point along the
    // instance's own axes, so the pattern moves with the instance.
    const vec3 point = (hit.Point - owner.Origin) * owner.NormalBasis * owner.Scale / tile;
    const vec3 facing = glm::abs(hit.Normal * owner.Basis / owner.Scale);
    // Projects along the axis the surface faces most. The 0.99 favours y over x on diagonal faces,
    // where rounding would otherwise switch the axis from point to point.
    const int axis = facing.z >= std::max(facing.x, facing.y) ? 2 : facing.y >= facing.x * 0.99f ? 1 : 0;
    const int across = axis == 0 ? 1 : 0, up = axis == 2 ? 1 : 2;
    return {{point[across], point[up]}, owner.Basis[across] / owner.Scale[across], owner.Basis[up] / owner.Scale[up]};
}
} // namespace

vec4 Texture::Sample(vec2 uv) const
{
    // Texel centres lie at half steps, hence the shift before blending the four nearest.
    const vec2 at = uv * vec2(Width, Height) - 0.5f, cell = glm::floor(at), f = at - cell;
    const int x0 = Wrap(int(cell.x), Width), y0 = Wrap(int(cell.y), Height);
    const int x1 = x0 + 1 == Width ? 0 : x0 + 1, y1 = y0 + 1 == Height ? 0 : y0 + 1;
    auto texel = [&](int x, int y) {
        const uint8_t* t = &Texels[4 * (y * Width + x)];
        return vec4(t[0], t[1], t[2], t[3]);
    };
    const vec4 value =
        glm::mix(glm::mix(texel(x0, y0), texel(x1, y0), f.x), glm::mix(texel(x0, y1), texel(x1, y1), f.x), f.y) /
        255.0f;
    const vec3 colour(value);
    // A cheap curve from stored to linear colour: 0.5 becomes about 0.22. Alpha stays as stored,
    // since it serves as relief height.
    return {colour * colour * (0.75f + 0.25f * colour), value.a};
}

bool Texture::IsSolid(vec2 uv) const
{
    // Rounding down before wrapping matters below zero, where a plain cast would round towards
    // zero and pick the wrong texel.
    const int x = Wrap(int(std::floor(uv.x * Width)), Width), y = Wrap(int(std::floor(uv.y * Height)), Height);
    return Texels[4 * (y * Width + x) + 3] > 127;
}

vec2 Part::UV(unsigned triangle, float u, float v) const
{
    const glm::uvec3 corner = Triangles[triangle];
    return UVs[corner.x] * (1 - u - v) + UVs[corner.y] * u + UVs[corner.z] * v;
}

// Clearing valid makes Embree drop the hit and search on. Entry 0 is enough because rays are
// traced one at a time. Clear parts exist for Eye rays alone; Shadowless parts vanish just for
// Shadow rays. A Cutout part must have an Image.
void FilterHit(const RTCFilterFunctionNArguments* arguments)
{
    const Part& part = *static_cast<const Part*>(arguments->geometryUserPtr);
    const RayKind kind = static_cast<const Context*>(arguments->context)->Kind;
    const RTCHit& hit = *reinterpret_cast<const RTCHit*>(arguments->hit);
    if ((part.Look.Clear > 0 && kind != RayKind::Eye) || (part.Look.Shadowless && kind == RayKind::Shadow) ||
        (part.Look.Cutout && !part.Image->IsSolid(part.UV(hit.primID, hit.u, hit.v))))
        arguments->valid[0] = 0;
}

Hit Stage::Trace(vec3 from, vec3 direction, RayKind kind, float reach) const
{
    Context context(kind);
    RTCRayHit query{MakeRay(from, direction, reach), {}};
    RTCHit nearest{};
    Hit hit{};
    for (const Layer* layer : {Item, Set})
    {
        if (!layer)
            continue;
        // The query is shared: its reach has shrunk to the item's hit, so the set reports only
        // something nearer. Without this reset, a miss in the set would look like a second hit and
        // name the wrong Source.
        query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
        rtcIntersect1(layer->Scene, &context, &query);
        if (query.hit.geomID != RTC_INVALID_GEOMETRY_ID)
        {
            nearest = query.hit;
            hit.Source = layer;
        }
    }
    // After a miss this is the full reach, and Owner stays null, which callers test.
    hit.Distance = query.ray.tfar;
    if (!hit.Source)
        return hit;

    hit.Owner = &hit.Source->Instances[nearest.instID[0]];
    hit.Piece = &hit.Owner->Shape->Parts[nearest.geomID];
    hit.Triangle = nearest.primID;
    hit.U = nearest.u;
    hit.V = nearest.v;
    // Embree's normal is in the instance's own space and as long as the triangle is large; the
    // factor keeps tiny triangles from vanishing when normalised.
    hit.Face = glm::normalize(hit.Owner->NormalBasis * vec3(nearest.Ng_x, nearest.Ng_y, nearest.Ng_z) * 1e4f);
    if (glm::dot(hit.Face, direction) > 0)
        hit.Face = -hit.Face;
    const glm::uvec3 corner = hit.Piece->Triangles[hit.Triangle];
    const auto& normals = hit.Piece->Normals;
    const vec3 smooth = normals[corner.x] * (1 - hit.U - hit.V) + normals[corner.y] * hit.U + normals[corner.z] * hit.V;
    hit.Normal = glm::normalize(hit.Owner->NormalBasis * smooth + 1e-9f);
    if (glm::dot(hit.Normal, hit.Face) < 0)
        hit.Normal = -hit.Normal;
    // Lifts the point off the surface on the ray's side, so that rays starting here don't hit it
    // again. The gap grows with distance as rounding errors do: 0.0003 at distance 10.
    hit.Point = from + direction * hit.Distance + hit.Face * (1e-4f + 2e-5f * hit.Distance);
    return hit;
}

bool Stage::Blocked(vec3 from, vec3 direction, float reach) const
{
    Context context(RayKind::Shadow);
    RTCRay ray = MakeRay(from, direction, reach);
    // Embree sets tfar to minus infinity once something blocks the ray, which also skips the
    // second layer.
    for (const Layer* layer : {Item, Set})
        if (layer && ray.tfar > 0)
            rtcOccluded1(layer->Scene, &context, &ray);
    return ray.tfar < 0;
}

vec3 PlainColour(const Hit& hit)
{
    const vec3 colour = hit.Piece->Look.Colour * hit.Owner->Tint;
    return hit.Piece->Image ? colour * vec3(hit.Piece->Image->Sample(Map(hit).UV)) : colour;
}

Surface Examine(const Hit& hit, float footprint)
{
    const Material& look = hit.Piece->Look;
    Surface surface{look.Colour * hit.Owner->Tint, hit.Normal, look.Glow, look.Roughness, look.Metal};
    if (const Texture* image = hit.Piece->Image)
    {
        const Mapping map = Map(hit);
        const vec4 texel = image->Sample(map.UV);
        surface.Colour *= vec3(texel);
        surface.Glow *= vec3(texel);
        if (look.Bump > 0 && look.Tile > 0)
        {
            // Compares heights at least 1.5 texels apart, and further apart when a pixel covers
            // more, so distant relief flattens instead of flickering.
            const float step = std::max(1.5f / image->Width, footprint / look.Tile);
            const vec3 slope = map.Across * (image->Sample(map.UV + vec2(step, 0)).a - texel.a) +
                               map.Up * (image->Sample(map.UV + vec2(0, step)).a - texel.a);
            // Dividing by the step in world units turns the height difference into a slope; the
            // normal leans away from rising ground.
            surface.Normal = glm::normalize(hit.Normal - slope * (look.Bump / (step * look.Tile)));
        }
    }
    if (look.Grime > 0)
    {
        // The noise depends on the position in space, so stains run across parts and don't repeat
        // with the texture.
        const float stain = look.Grime * Ramp(0.38f, 0.72f, Clouds(hit.Point * vec3(1.9f, 1.9f, 1.1f), 5));
        surface.Colour *= glm::mix(vec3(1), vec3(0.36f, 0.3f, 0.22f), stain);
        surface.Roughness = glm::mix(surface.Roughness, std::min(1.0f, surface.Roughness * 1.6f), stain);
    }
    surface.Colour = glm::min(surface.Colour, 0.92f);
    return surface;
}
