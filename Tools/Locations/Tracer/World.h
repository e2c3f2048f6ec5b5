// What there is to see: textures, materials, meshes, and layers of placed meshes that rays are traced against.
// The plain structs are mirrored field by field in workshop/tracer.py.
#pragma once

#include "Math.h"

#include <deque>
#include <embree3/rtcore.h>
#include <vector>

struct Material
{
    vec3 Colour;
    vec3 Glow;
    float Roughness, Metal;
    float Clear; // above 0 the surface is thin glass that lets this share through
    float Bump;  // metres of relief that the texture's alpha stands for
    float Tile;  // metres per repeat of a projected texture; 0 uses the mesh's own coordinates
    float Grime;
    int Texture;
    int Cutout; // the texture's alpha cuts holes
    int Shadowless;
};

struct Texture
{
    int Width, Height;
    std::vector<uint8_t> Texels;

    vec4 Sample(vec2 uv) const;
    bool IsSolid(vec2 uv) const;
};

struct Part
{
    std::vector<vec3> Points, Normals;
    std::vector<vec2> UVs;
    std::vector<glm::uvec3> Triangles;
    Material Look;
    const Texture* Image;

    vec2 UV(unsigned triangle, float u, float v) const;
};

struct Mesh
{
    RTCScene Scene;
    std::deque<Part> Parts;
};

struct Instance
{
    const Mesh* Shape;
    glm::mat3 Basis, NormalBasis;
    vec3 Scale, Origin, Tint;
};

struct Layer
{
    RTCScene Scene;
    std::vector<Instance> Instances;
};

struct Hit
{
    const Instance* Owner = nullptr;
    const Part* Piece;
    const Layer* Source;
    unsigned Triangle;
    float U, V, Distance;
    vec3 Point, Face, Normal;
};

// A hit with its texture, relief and weathering worked out.
struct Surface
{
    vec3 Colour, Normal, Glow;
    float Roughness, Metal;
};

enum class RayKind
{
    Eye,    // stops at glass too
    Bounce, // passes through glass
    Shadow  // passes through glass and lamp shades
};

// The set, and optionally one item standing in it.
struct Stage
{
    const Layer* Set;
    const Layer* Item;

    Hit Trace(vec3 from, vec3 direction, RayKind kind, float reach = Far) const;
    bool Blocked(vec3 from, vec3 direction, float reach) const;
};

Surface Examine(const Hit& hit, float footprint);
vec3 PlainColour(const Hit& hit);
void FilterHit(const RTCFilterFunctionNArguments* arguments);
