// An image that shows a rectangular window of its sprite, such as one piece of a mosaic.
#pragma once

#include "Engine/Render/Image.h"

namespace Lanternfold
{
class PartImage : public Image
{
public:
    using Image::Image;

    // In fractions of the sprite, from its lower left corner.
    Vec2 CenterUV{0.5f};
    Vec2 SizeUV{1};

    void Draw(Painter& painter, const Rect& rect) const override
    {
        if (!Picture)
            return Image::Draw(painter, rect);
        painter.Use(Picture, rect.Size() / SizeUV, Greyed);
        painter.Quad(rect, Rect::Around(CenterUV, SizeUV));
    }
};
}
