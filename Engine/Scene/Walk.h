// The one walk over what a camera sees, shared by drawing, the hit test and the driver.
#pragma once

#include "Engine/Render/Graphic.h"

namespace Lanternfold
{
// An object as seen through a camera, with everything that it inherits.
struct Placement
{
    Transform ToView;
    Rect LocalRect;
    // What the masks above it, and its own, leave of the view.
    Rect Clip;
    float Alpha = 1;
    int Layer = Object::InterfaceLayer;
    bool TakesInput = true;

    Placement Enter(const Object& object) const
    {
        Placement inner{ToView * object.LocalTransform(LocalRect),
                        object.LocalRect(LocalRect),
                        Clip,
                        Alpha * object.Alpha,
                        object.Layer == Object::ParentsLayer ? Layer : object.Layer,
                        TakesInput && object.TakesInput};
        if (object.Masks)
            inner.Clip = Clip.Intersection(inner.ToView.Bounds(inner.LocalRect));
        return inner;
    }
};

// Calls visit(graphic, placement) for the running graphics on one layer, back to front.
template <class Visit>
void WalkGraphics(const Object& object, const Placement& above, int layer, const Visit& visit)
{
    if (!object.IsActive())
        return;
    const Placement here = above.Enter(object);
    if (here.Clip.IsEmpty() || here.ToView.Determinant() == 0)
        return;
    if (here.Layer == layer)
        for (const auto& component : object.Components())
            if (const Graphic* graphic = component->AsGraphic(); graphic && graphic->IsRunning())
                visit(*graphic, here);
    for (const auto& child : object.OwnedChildren())
        WalkGraphics(*child, here, layer, visit);
}
}
