/*
 * Builds tap blockers around the hole and draws the sprite stretched about it. Both work from
 * Hole(), but the blockers are a snapshot: after the hole moves, GenerateColliders must run again,
 * while drawing follows by itself.
 */
#include "Scripts/UI/Widgets/CustomImage.h"

#include "Engine/Core/Strings.h"

namespace Lanternfold
{
void CustomImage::GenerateColliders()
{
    for (const Node& child : Owner()->Children())
        if (child->IsActiveSelf())
            child->DestroyNow();
    _Colliders.clear();
    if (!GenerateCollider)
        return;

    const Rect all = Owner()->LocalRect();
    const Rect hole = Hole();
    // Top, left, right and bottom. The top and bottom bands take the full width and the side ones
    // only the hole's height, so none overlap. With an overlay from -100 to 100 both ways and a 40
    // by 20 hole at its centre, the left band spans x -100 to -20 and y -10 to 10.
    const Rect bands[] = {{{all.Min.x, hole.Max.y}, all.Max},
                          {{all.Min.x, hole.Min.y}, {hole.Min.x, hole.Max.y}},
                          {{hole.Max.x, hole.Min.y}, {all.Max.x, hole.Max.y}},
                          {all.Min, {all.Max.x, hole.Min.y}}};
    for (const Rect& band : bands)
    {
        const Node blocker = Owner()->AddChild(Format("col_{0}", _Colliders.size()));
        blocker->Place(Anchor::TopLeft, band.At(Anchor::TopLeft) - all.At(Anchor::TopLeft), band.Size());
        blocker->Add<EmptyGraphics>();
        _Colliders.push_back(blocker);
    }
}

void CustomImage::DisableBlockers()
{
    for (const Node& blocker : _Colliders)
        blocker->SetActive(false);
}

void CustomImage::Draw(Painter& painter, const Rect& rect) const
{
    if (!Picture)
        return Image::Draw(painter, rect);

    const Vec2 size = Picture.NativeSize();
    const Rect middle = Picture.Border.Inside({{0, 0}, size});
    // Four edges on each axis make a grid of nine quads. Where the hole reaches past the overlay,
    // the outer edge moves out with it, so no quad gets a negative size.
    const Vec2 edges[] = {glm::min(rect.Min, Hole().Min), Hole().Min, Hole().Max, glm::max(rect.Max, Hole().Max)};
    // A sprite 100 wide with borders of 20 is cut at 0, 0.2, 0.8 and 1.
    const Vec2 uvs[] = {{0, 0}, middle.Min / size, middle.Max / size, {1, 1}};
    painter.Use(Picture);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            painter.Quad({{edges[i].x, edges[j].y}, {edges[i + 1].x, edges[j + 1].y}},
                         {{uvs[i].x, uvs[j].y}, {uvs[i + 1].x, uvs[j + 1].y}});
}
}
