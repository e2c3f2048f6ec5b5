// Gathers a frame's triangles into as few batches as their order allows. It knows nothing of the back end that will
// draw them.
#pragma once

#include "Engine/Render/Sprite.h"

#include <span>
#include <vector>

namespace Lanternfold
{
enum class BlendMode
{
    Normal,
    Solid,
    Add,
    Multiply
};

// The texture coordinate counts within the sprite's window, from its lower left corner.
struct Vertex
{
    Vec2 Position{0};
    Vec2 UV{0};
    Color Tint;
};

// A texture may be drawn greyed, and from a halved copy when it is shown small.
struct TextureVariant
{
    int Halvings = 0;
    bool Grey = false;
    bool Premultiplied = false;

    auto operator<=>(const TextureVariant&) const = default;
};

// In pixels of the output, from its top left corner.
struct DrawList
{
    struct Point
    {
        Vec2 Position;
        std::uint8_t Rgba[4];
        Vec2 UV;
    };
    struct Batch
    {
        Texture* Picture;
        TextureVariant Variant;
        BlendMode Blend;
        Rect Clip;
        int FirstPoint;
        int FirstIndex;
        int PointCount;
        int IndexCount;
    };

    std::vector<Point> Points;
    std::vector<int> Indices;
    std::vector<Batch> Batches;
};

class Painter
{
public:
    // Fills `list` with what all cameras see, for an output on which the screen covers `area`.
    static void PaintFrame(DrawList& list, const Rect& area);

    // Chooses what the following shapes are drawn with; an empty sprite is plain colour. `drawnSize`, the size in
    // local units at which the whole sprite appears, lets a much reduced picture stay smooth.
    void Use(const Sprite& sprite, Vec2 drawnSize = {0, 0}, bool grey = false);
    void Quad(const Rect& rect, const Rect& uv = UnitRect, Color tint = {});
    void Triangles(std::span<const Vertex> vertices, std::span<const int> indices);

    // The following shapes no longer take the colour of the graphic's tint.
    void KeepOnlyAlpha() { _Tint = Color::White.WithAlpha(_Tint.A); }

    // From the graphic's space to the output's pixels.
    const Transform& ToOutput() const { return _ToOutput; }
    // Pixels to one world unit of the camera, whatever the graphic's own scale.
    float PixelsPerUnit() const { return _PixelsPerUnit; }

private:
    explicit Painter(DrawList& list) : _List(list) {}

    DrawList::Batch& CurrentBatch();
    void AddPoint(const Vertex& vertex);

    DrawList& _List;
    Transform _ToOutput;
    float _PixelsPerUnit = 1;
    Rect _Clip;
    Color _Tint;
    BlendMode _Blend = BlendMode::Normal;
    Texture* _Texture = nullptr;
    TextureVariant _Variant;
    Rect _Window = UnitRect;
};
}
