// The tracer as workshop/tracer.py calls it. Everything made here lives until the process ends.
#include "Picture.h"

#include <glm/gtc/type_ptr.hpp>

namespace
{
RTCDevice Device = rtcNewDevice("threads=1");
// Deques, because growing at the end leaves the elements where they are: parts keep pointers to
// textures, and instances keep pointers to meshes. Nothing is removed, so the indices handed out
// stay valid.
std::deque<Texture> Textures;
std::deque<Mesh> Meshes;
std::deque<Layer> Layers;
Air Haze;

// The scene takes its own reference when the geometry is attached, so the release gives up just
// the one held here.
void Attach(RTCScene scene, RTCGeometry geometry)
{
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(scene, geometry);
    rtcReleaseGeometry(geometry);
}

// A negative index stands for no layer. The commit is repeated before each use, because Embree
// must have a scene committed after its last change before rays are sent into it.
Stage Ready(int set, int item)
{
    auto layer = [](int index) -> const Layer* {
        if (index < 0)
            return nullptr;
        rtcCommitScene(Layers[index].Scene);
        return &Layers[index];
    };
    return {layer(set), layer(item)};
}
} // namespace

extern "C"
{
    int AddTexture(int width, int height, const uint8_t* texels)
    {
        // Copies four bytes for each texel, so a 2 by 3 texture reads 24 bytes.
        Textures.push_back({width, height, {texels, texels + 4 * width * height}});
        return int(Textures.size()) - 1;
    }

    int AddMesh()
    {
        Meshes.push_back({rtcNewScene(Device), {}});
        return int(Meshes.size()) - 1;
    }

    void AddPart(int mesh, int pointCount, const vec3* points, const vec3* normals, const vec2* uvs, int triangleCount,
                 const glm::uvec3* triangles, const Material* look)
    {
        // The caller's arrays are copied, but Embree shares the copies: the points, the triangles
        // and, for filtered parts, the part itself must stay in place as long as the geometry
        // lives. The texture must have been added before.
        Part& part = Meshes[mesh].Parts.emplace_back(Part{{points, points + pointCount},
                                                          {normals, normals + pointCount},
                                                          {uvs, uvs + pointCount},
                                                          {triangles, triangles + triangleCount},
                                                          *look,
                                                          look->Texture < 0 ? nullptr : &Textures[look->Texture]});
        part.Points.emplace_back(); // Embree reads four floats at a time
        RTCGeometry geometry = rtcNewGeometry(Device, RTC_GEOMETRY_TYPE_TRIANGLE);
        // The address is taken after the spare point was added, since growing may move the buffer.
        // pointCount leaves the spare one out.
        rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, part.Points.data(), 0, 12,
                                   pointCount);
        rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, part.Triangles.data(), 0, 12,
                                   triangleCount);
        // The filter is called back for hits during traversal, which costs time, so plain opaque
        // parts go without it.
        if (look->Clear > 0 || look->Cutout || look->Shadowless)
        {
            rtcSetGeometryUserData(geometry, &part);
            rtcSetGeometryIntersectFilterFunction(geometry, FilterHit);
            rtcSetGeometryOccludedFilterFunction(geometry, FilterHit);
        }
        Attach(Meshes[mesh].Scene, geometry);
    }

    // Call this after the last AddPart and before a layer that uses the mesh is traced: Embree
    // wants the inner scene committed before the one that instances it.
    void FinishMesh(int mesh)
    {
        rtcCommitScene(Meshes[mesh].Scene);
    }

    int AddLayer()
    {
        Layers.push_back({rtcNewScene(Device), {}});
        return int(Layers.size()) - 1;
    }

    // `matrix` is four columns of three floats.
    void AddInstance(int layer, int mesh, const float* matrix, const vec3* tint)
    {
        const glm::mat3 basis = glm::make_mat3(matrix);
        const vec3 scale(glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2]));
        // The inverse transpose keeps normals upright on a surface under uneven scale: with a
        // scale of (2, 1, 1) a normal's x is halved, not doubled. The basis must therefore have an
        // inverse, so no axis may be scaled to zero. The last three floats, from matrix + 9, are
        // the position.
        Layers[layer].Instances.push_back(
            {&Meshes[mesh], basis, glm::transpose(glm::inverse(basis)), scale, glm::make_vec3(matrix + 9), *tint});
        RTCGeometry geometry = rtcNewGeometry(Device, RTC_GEOMETRY_TYPE_INSTANCE);
        rtcSetGeometryInstancedScene(geometry, Meshes[mesh].Scene);
        rtcSetGeometryTransform(geometry, 0, RTC_FORMAT_FLOAT3X4_COLUMN_MAJOR, matrix);
        Attach(Layers[layer].Scene, geometry);
    }

    // For each ray: the distance, the normal, and the instance that was hit or -1. Lamps and lit panes answer with a
    // downward normal, so that nothing is stood or hung on them.
    void Cast(int layer, int count, const vec3* origins, const vec3* directions, int throughGlass, float* answers)
    {
        const Stage stage = Ready(layer, -1);
        // Each ray fills five floats: the distance at 0, the normal at 1 to 3 and the instance at
        // 4.
        for (int i = 0; i < count; ++i, answers += 5)
        {
            const Hit hit = stage.Trace(origins[i], directions[i], throughGlass ? RayKind::Bounce : RayKind::Eye);
            answers[0] = hit.Distance;
            const bool glows = hit.Owner && hit.Piece->Look.Shadowless;
            std::copy_n(glm::value_ptr(glows ? vec3(0, 0, -1) : hit.Face), 3, answers + 1);
            // The owner's offset from the start of the layer's list is its index, in the order of
            // the AddInstance calls.
            answers[4] = hit.Owner ? float(hit.Owner - stage.Set->Instances.data()) : -1;
        }
    }

    // The result stays in Haze for the Render calls that follow, so run this first, and again for
    // a new view. Before the first fill the haze is black.
    void FillAir(int set, const View* view, int columns)
    {
        Haze.Fill(Ready(set, -1), *view, columns);
    }

    void Render(int set, int item, const View* view, const Region* region, float spacing, int rays, int grid,
                vec4* pixels)
    {
        Paint(Ready(set, item), *view, Haze, *region, spacing, rays, grid, pixels);
    }

    void RenderShadow(int set, int item, const View* view, const Region* region, int step, int rays, float* shares)
    {
        PaintShadow(Ready(set, item), *view, *region, step, rays, shares);
    }
}
