/*
 * Turns a picture, its rectangle and a fill into quads and triangles for the Painter. Draw places
 * the whole picture, works out the part that shows, and then picks one way to draw: a sector, nine
 * slices, tiles, a rounded outline or a single quad. Linear fills need no case of their own,
 * because they narrow Shown, which the pieces and the rounded outline keep to.
 */
#include "Engine/Render/Image.h"

namespace Lanternfold
{
namespace
{
// Draws pieces of one image, each cut to the part of it that the fill shows.
struct Brush
{
    Painter& Target;
    Rect Shown;
    Color Tint;

    // Cuts the texture along with the rectangle: if the first 25 of 100 units are shown, the first
    // quarter of the uv is used.
    void Piece(const Rect& rect, const Rect& uv) const
    {
        const Rect part = rect.Intersection(Shown);
        if (!part.IsEmpty())
            Target.Quad(part, {uv.At((part.Min - rect.Min) / rect.Size()), uv.At((part.Max - rect.Min) / rect.Size())},
                        Tint);
    }

    // A convex shape, or one that can be seen whole from its first point.
    void Fan(const std::vector<Vec2>& points, const Rect& whole) const
    {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        for (const Vec2 point : points)
            vertices.push_back({point, (point - whole.Min) / whole.Size(), Tint});
        for (int i = 2; i < int(points.size()); ++i)
            indices.insert(indices.end(), {0, i - 1, i});
        Target.Triangles(vertices, indices);
    }

    void Sliced(const Rect& rect, const Sprite& sprite) const
    {
        const Insets& border = sprite.Border;
        // Borders that do not fit shrink together, so that corners keep their shape.
        const Vec2 room = rect.Size() / glm::max(border.Size(), 0.001f);
        // Borders of 30 and 30 in a width of 40 give 40 / 60, so each becomes 20 and nothing is
        // left for the middle. The uv keeps the unscaled borders.
        const float scale = std::min({1.0f, room.x, room.y});
        const Vec2 low(border.Left, border.Bottom), high(border.Right, border.Top);
        const Vec2 edges[] = {rect.Min, rect.Min + low * scale, rect.Max - high * scale, rect.Max};
        const Vec2 uv[] = {Vec2(0), low / sprite.NativeSize(), 1.0f - high / sprite.NativeSize(), Vec2(1)};
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                Piece({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                      {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
    }

    // Starts at the lower left, and Piece cuts a tile that reaches past the far edge. Both sides
    // of the tile must be above zero, or the loops never advance.
    void Tiled(const Rect& rect, Vec2 tile) const
    {
        for (float y = rect.Min.y; y < rect.Max.y; y += tile.y)
            for (float x = rect.Min.x; x < rect.Max.x; x += tile.x)
                Piece({{x, y}, Vec2(x, y) + tile}, UnitRect);
    }
};

Rect LinearPart(const Rect& rect, ImageFill fill, float amount)
{
    switch (fill)
    {
    case ImageFill::FromLeft:
        return {rect.Min, rect.At({amount, 1})};
    case ImageFill::FromRight:
        return {rect.At({1 - amount, 0}), rect.Max};
    case ImageFill::FromBottom:
        return {rect.Min, rect.At({1, amount})};
    case ImageFill::FromTop:
        return {rect.At({0, 1 - amount}), rect.Max};
    default:
        return rect;
    }
}

std::vector<Vec2> Sector(const Rect& rect, float degrees, float direction)
{
    const auto onEdge = [&](float angle) {
        const Vec2 ray = Rotated({0, 1}, angle * direction);
        // Dividing by the larger part of the ray puts it on the edge of a square, which is then
        // stretched to the rectangle.
        return rect.Center() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * rect.Size() * 0.5f;
    };
    std::vector<Vec2> points{rect.Center()};
    // Steps of 45 degrees land on the corners, so the outline does not cut them off: 100 degrees
    // gives points at 0, 45, 90 and 100.
    for (float angle = 0; angle < degrees; angle += 45)
        points.push_back(onEdge(angle));
    points.push_back(onEdge(degrees));
    return points;
}

std::vector<Vec2> Rounded(const Rect& rect, float radius)
{
    constexpr int Steps = 12;
    radius = std::min({radius, rect.Width() / 2, rect.Height() / 2});
    const Rect centers = rect.Grown(-radius);
    const Vec2 corners[] = {Anchor::TopRight, Anchor::TopLeft, Anchor::BottomLeft, Anchor::BottomRight};
    std::vector<Vec2> points;
    // The angle runs on from corner to corner, 0 to 90 at the top right, 90 to 180 at the top
    // left, so the order of the corners must follow the turn.
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= Steps; ++step)
            points.push_back(centers.At(corners[corner]) +
                             Rotated({radius, 0}, 90 * (float(corner) + float(step) / Steps)));
    return points;
}

// Where the whole picture lies; under Cover that is beyond the rectangle.
Rect Fitted(const Rect& rect, Vec2 native, ImageFit fit)
{
    if (native.x <= 0 || native.y <= 0 || (fit != ImageFit::Contain && fit != ImageFit::Cover))
        return rect;
    // A 200 by 100 picture in 100 by 100 has scales 0.5 and 1: Contain draws it 100 by 50, Cover
    // 200 by 100.
    const Vec2 scale = rect.Size() / native;
    return Rect::Around(rect.Center(),
                        native * (fit == ImageFit::Contain ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y)));
}
}

void Image::SetNativeSize()
{
    Owner()->SetSize(Picture.NativeSize());
}

void Image::Draw(Painter& painter, const Rect& rect) const
{
    const Sprite& sprite = StatePicture ? StatePicture : Picture;
    if (rect.IsEmpty() || FillAmount <= 0 || (!sprite && !_FillsWithoutPicture))
        return;
    const Rect whole = Fitted(rect, sprite.NativeSize(), Fit);
    const Rect visible = whole.Intersection(rect);
    const bool sliced = sprite && sprite.Border != Insets();
    const bool tiled = sprite && Fit == ImageFit::Tile;
    const Brush brush{painter, LinearPart(visible, Fill, Clamp01(FillAmount)), StateTint};
    // Slices and tiles keep to the native size however large the rectangle is, so that size is the
    // one to judge the reduction by.
    painter.Use(sprite, sliced || tiled ? sprite.NativeSize() : whole.Size(), Greyed);

    // A round fill at its full amount drops through, so the image still gets its slices, tiles or
    // rounded corners.
    if (FillAmount < 1 && (Fill == ImageFill::Clockwise || Fill == ImageFill::CounterClockwise))
        brush.Fan(Sector(visible, FillAmount * 360, Fill == ImageFill::Clockwise ? -1 : 1), whole);
    else if (sliced)
        brush.Sliced(whole, sprite);
    else if (tiled)
        brush.Tiled(rect, sprite.NativeSize());
    else if (CornerRadius > 0)
        brush.Fan(Rounded(brush.Shown, CornerRadius), whole);
    else
        brush.Piece(whole, UnitRect);
}
}
