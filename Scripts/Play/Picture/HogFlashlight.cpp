/*
 * Draws the darkness as one black mesh with the light's square let into it, and tells whether a
 * point is lit. SetPosition takes the finger's screen point, adds Offset and hands the result to
 * SetCenter, which rebuilds the vertices; SetRaidus rebuilds them around the old centre.
 * Initialize has to come first, since the radius and the conversions need its camera.
 */
#include "Scripts/Play/Picture/HogFlashlight.h"

#include "Engine/Render/Screen.h"
#include "Scripts/App/Globals.h"

namespace Lanternfold
{
void HogFlashlight::Initialize(Ref<Camera> worldCamera)
{
    _WorldCamera = worldCamera;
    const float size = worldCamera->OrthographicSize;
    _Dark = Rect::Around(Vec2(0), Vec2(Globals::WideAspectRatio, 1) * size * 2.0f);
    Offset = {0, size * RelativeRadius};
    // Four bands, which stretch the texture's dark rim out to the picture's edges, and the lit square.
    Triangles = {0, 1, 2, 1, 2, 3, 0, 2, 6, 6, 2, 4, 6, 4, 7, 7, 4, 5, 1, 7, 3, 3, 7, 5, 2, 3, 4, 3, 5, 4};
    SetRaidus(RelativeRadius);
    // Puts the finger Offset below the world's origin, so that the light starts centred on the
    // origin itself.
    SetPosition(worldCamera->WorldToScreen(-Offset));
}

void HogFlashlight::SetRaidus(float relativeAmount)
{
    _Radius = 2 * relativeAmount * _WorldCamera->OrthographicSize;
    SetCenter(_Center);
}

void HogFlashlight::SetPosition(Vec2 screenPoint)
{
    // Clamped before Offset is added: the finger's anchor stays on the screen, while the light's
    // centre may lie beyond its edge.
    _UICenter = glm::clamp(screenPoint, Vec2(0), Screen::Size());
    SetCenter(_WorldCamera->ScreenToWorld(_UICenter) + Offset);
}

void HogFlashlight::SetCenter(Vec2 center)
{
    _Center = center;
    const Rect light = Rect::Around(center, Vec2(2 * _Radius));
    const auto corner = [](const Rect& rect, Vec2 at) { return Vertex{rect.At(at), at, Color::Black}; };
    Vertices = {corner(_Dark, Anchor::BottomLeft), corner(_Dark, Anchor::BottomRight),
                corner(light, Anchor::BottomLeft), corner(light, Anchor::BottomRight),
                corner(light, Anchor::TopLeft),    corner(light, Anchor::TopRight),
                corner(_Dark, Anchor::TopLeft),    corner(_Dark, Anchor::TopRight)};
}

bool HogFlashlight::InRadius(Vec2 screenPoint, float multiplier) const
{
    const Vec2 away = _WorldCamera->ScreenToWorld(screenPoint) - _Center;
    // The multiplier scales the squared radius, so 4 doubles the reach.
    return glm::dot(away, away) <= _Radius * _Radius * multiplier;
}
}
