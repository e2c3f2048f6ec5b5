// The tutorial's spotlight: an overlay with a rectangular hole, through which alone taps get past. The sprite's
// nine-slice borders are stretched over the overlay and its middle over the hole.
#pragma once

#include "Engine/Render/Image.h"

namespace Lanternfold
{
class CustomImage : public Image
{
public:
    using Image::Image;

    bool GenerateCollider = true;
    // The hole's centre, measured from the pivot, and its size.
    float DistanceX = 0;
    float DistanceY = 0;
    float Width = 0;
    float Height = 0;

    // Replaces the children by four blockers around the hole as it is now.
    void GenerateColliders();
    void DisableBlockers();

    void Draw(Painter& painter, const Rect& rect) const override;

protected:
    void OnStarted() override { GenerateColliders(); }

private:
    Rect Hole() const { return Rect::Around({DistanceX, DistanceY}, {Width, Height}); }

    std::vector<Node> _Colliders;
};
}
