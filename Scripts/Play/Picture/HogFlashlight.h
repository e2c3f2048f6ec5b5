// The darkness over a picture, and the patch of light that the player moves through it. The light sits a little above
// the finger, which would otherwise hide it.
#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphic.h"

namespace Lanternfold
{
class HogFlashlight : public MeshGraphic
{
public:
    float RelativeRadius = 0.3f;
    // From the finger to the light's centre, in world units.
    Vec2 Offset{0};

    void Initialize(Ref<Camera> worldCamera);
    void SetRaidus(float relativeAmount);
    // Both in screen pixels.
    void SetPosition(Vec2 screenPoint);
    void SetDeltaPosition(Vec2 delta) { SetPosition(_UICenter + delta); }
    // In world units. Setting it leaves the finger's anchor where it was.
    Vec2 Center() const { return _Center; }
    void SetCenter(Vec2 center);
    bool InRadius(Vec2 screenPoint, float multiplier) const;

private:
    Ref<Camera> _WorldCamera;
    Rect _Dark;
    Vec2 _UICenter{0};
    Vec2 _Center{0};
    float _Radius = 0;
};
}
