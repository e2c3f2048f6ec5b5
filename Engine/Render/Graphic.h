// Whatever is drawn or can be tapped. A subclass draws by handing quads or triangles, in its object's own space, to
// the Painter.
#pragma once

#include "Engine/Render/Painter.h"
#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class Graphic : public Component
{
public:
    Color Tint;
    BlendMode Blend = BlendMode::Normal;
    // Stops the pointer; the event goes to the nearest listener on this object or above it. Off unless set, so that
    // captions and decoration never swallow a tap.
    bool RaycastTarget = false;
    // Widens the area that takes taps beyond the rectangle.
    float RaycastMargin = 0;

    // `rect` is the object's local rectangle.
    virtual void Draw(Painter& painter, const Rect& rect) const = 0;
    virtual bool Hits(Vec2 localPoint, const Rect& rect) const
    {
        return rect.Grown(RaycastMargin).Contains(localPoint);
    }

    const Graphic* AsGraphic() const final { return this; }
};

// Draws nothing, but catches the pointer.
class EmptyGraphics : public Graphic
{
public:
    EmptyGraphics() { RaycastTarget = true; }

    void Draw(Painter&, const Rect&) const override {}
};

// Triangles built in code.
class MeshGraphic : public Graphic
{
public:
    Sprite Picture;
    std::vector<Vertex> Vertices;
    std::vector<int> Triangles;

    void Draw(Painter& painter, const Rect& rect) const override;
};
}
