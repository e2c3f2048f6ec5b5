// An orthographic view, centred on its object, of the objects on one layer. The main camera draws the interface; other
// cameras draw behind it unless their depth is above 0.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class Camera : public Component
{
public:
    // Half the view's height in world units.
    float OrthographicSize = 384;
    // The part of the screen drawn to, in fractions of it. It may reach beyond the screen.
    Rect Viewport = UnitRect;
    int Layer = Object::InterfaceLayer;
    int Depth = -1;

    static Ref<Camera> Main();
    // The running cameras, back to front.
    static std::vector<Ref<Camera>> All();

    Rect PixelRect() const;
    Transform WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Inverse().Point(point); }

protected:
    void OnCreated() override;
};
}
