/*
 * Collects a frame as points, indices and batches in a DrawList. PaintFrame goes through the
 * cameras back to front, sets tint, transform, clip and blend for each graphic, and lets it draw
 * itself. The graphic calls Use to choose a picture, then Quad or Triangles, and CurrentBatch
 * opens a new batch when the picture, variant, blend or clip has changed.
 */
#include "Engine/Render/Painter.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Walk.h"
#include "Engine/Text/GlyphAtlas.h"

namespace Lanternfold
{
namespace
{
// Bilinear filtering stays smooth down to a little under half size.
constexpr float LargestReduction = 2.3f;
constexpr int MostHalvings = 4;

std::uint8_t ToByte(float channel)
{
    return std::uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}
}

void Painter::PaintFrame(DrawList& list, const Rect& area)
{
    list.Points.clear();
    list.Indices.clear();
    list.Batches.clear();
    GlyphAtlas::BeginFrame();

    const float zoom = area.Height() / float(Screen::Height());
    // Screen y runs up and output y runs down: screen 0 lands on area.Max.y, hence the negative
    // scale.
    const Transform screenToOutput = Transform::Of({area.Min.x, area.Max.y}, 0, {zoom, -zoom});
    Painter painter(list);
    for (const Ref<Camera>& camera : Camera::All())
    {
        const Placement view{.ToView = screenToOutput * camera->WorldToScreen(),
                             .Clip = area.Intersection(screenToOutput.Bounds(camera->PixelRect()))};
        // Neither transform rotates, so this is the plain scale.
        painter._PixelsPerUnit = view.ToView.X.x;
        WalkGraphics(*SceneManager::World(), view, camera->Layer, [&](const Graphic& graphic, const Placement& place) {
            painter._Tint = graphic.Tint.WithAlpha(graphic.Tint.A * place.Alpha);
            // Below half a step of 255, ToByte would round the alpha to 0.
            if (painter._Tint.A < 0.5f / 255)
                return;
            painter._ToOutput = place.ToView;
            painter._Clip = place.Clip;
            painter._Blend = graphic.Blend;
            // Drops the picture of the graphic before. It has to follow _Blend, which Use reads.
            painter.Use({});
            Lifecycle::Guard(graphic, [&] { graphic.Draw(painter, place.LocalRect); });
        });
    }
}

void Painter::Use(const Sprite& sprite, Vec2 drawnSize, bool grey)
{
    _Texture = sprite.GetTexture().get();
    _Window = sprite.Window;
    _Variant = {};
    if (!_Texture || _Texture->IsLive())
        return;
    _Variant.Grey = grey;
    _Variant.Premultiplied = _Blend == BlendMode::Multiply;
    if (drawnSize.x <= 0 || drawnSize.y <= 0)
        return;
    const Vec2 reductions = sprite.PixelSize() / (drawnSize * _PixelsPerUnit);
    // The less reduced axis decides, so that it is not blurred more than needed. 1000 pixels drawn
    // on 100 go 10, 5, 2.5, 1.25, which is 3 halvings.
    for (float reduction = std::min(reductions.x, reductions.y);
         reduction > LargestReduction && _Variant.Halvings < MostHalvings; reduction /= 2)
        ++_Variant.Halvings;
}

DrawList::Batch& Painter::CurrentBatch()
{
    auto& batches = _List.Batches;
    // Only the last batch is compared, because joining an earlier one would change the drawing
    // order.
    if (batches.empty() || batches.back().Picture != _Texture || batches.back().Variant != _Variant ||
        batches.back().Blend != _Blend || batches.back().Clip != _Clip)
        batches.push_back({_Texture, _Variant, _Blend, _Clip, int(_List.Points.size()), int(_List.Indices.size())});
    return batches.back();
}

void Painter::AddPoint(const Vertex& vertex)
{
    Color color = _Tint * vertex.Tint;
    // Matches the premultiplied picture that Use asks for under Multiply; alpha itself stays
    // unscaled.
    if (_Blend == BlendMode::Multiply)
        color = (color * color.A).WithAlpha(color.A);
    const Vec2 uv = glm::clamp(_Window.At(vertex.UV), 0.0f, 1.0f);
    _List.Points.push_back({_ToOutput.Point(vertex.Position),
                            {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)},
                            {uv.x, 1 - uv.y}});
}

void Painter::Quad(const Rect& rect, const Rect& uv, Color tint)
{
    if (rect.IsEmpty() || _Clip.Intersection(_ToOutput.Bounds(rect)).IsEmpty())
        return;
    static constexpr int Corners[] = {0, 1, 2, 2, 3, 0};
    const Vertex vertices[] = {{rect.Min, uv.Min, tint},
                               {{rect.Min.x, rect.Max.y}, {uv.Min.x, uv.Max.y}, tint},
                               {rect.Max, uv.Max, tint},
                               {{rect.Max.x, rect.Min.y}, {uv.Max.x, uv.Min.y}, tint}};
    Triangles(vertices, Corners);
}

void Painter::Triangles(std::span<const Vertex> vertices, std::span<const int> indices)
{
    const auto isVertex = [&](int index) { return index >= 0 && index < int(vertices.size()); };
    // Checked before a batch is opened, so one bad index drops the whole call and leaves the list
    // as it was.
    if (indices.empty() || indices.size() % 3 != 0 || !std::ranges::all_of(indices, isVertex))
        return;
    DrawList::Batch& batch = CurrentBatch();
    for (const Vertex& vertex : vertices)
        AddPoint(vertex);
    // Indices count from the batch's first point: after 4 points, a quad's 0, 1, 2 become 4, 5, 6.
    // PointCount may therefore grow only afterwards.
    for (const int index : indices)
        _List.Indices.push_back(batch.PointCount + index);
    batch.PointCount += int(vertices.size());
    batch.IndexCount += int(indices.size());
}

// The vertices alone place the mesh, so the rectangle is not used.
void MeshGraphic::Draw(Painter& painter, const Rect&) const
{
    painter.Use(Picture);
    painter.Triangles(Vertices, Triangles);
}
}
