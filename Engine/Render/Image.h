// A picture in its object's rectangle. A sprite with a border is drawn nine-sliced. Without a sprite nothing is drawn,
// unless the image was made from a colour: then that fills the rectangle.
#pragma once

#include "Engine/Render/Graphic.h"

namespace Lanternfold
{
enum class ImageFit
{
    Stretch,
    // Keeps its proportions, all of it shown.
    Contain,
    // Keeps its proportions and fills the rectangle; what is beyond is cut.
    Cover,
    // Repeats at its native size.
    Tile
};

enum class ImageFill
{
    FromLeft,
    FromRight,
    FromBottom,
    FromTop,
    // Both start at twelve o'clock.
    Clockwise,
    CounterClockwise
};

class Image : public Graphic
{
public:
    Sprite Picture;
    ImageFit Fit = ImageFit::Stretch;
    // How much of the image is shown, and from where.
    float FillAmount = 1;
    ImageFill Fill = ImageFill::FromLeft;
    bool Greyed = false;
    // Rounds the corners of a plain image; half its size makes a disc.
    float CornerRadius = 0;
    // A button's look of the moment, over the picture and tint that its owner set.
    Sprite StatePicture;
    Color StateTint;

    Image() = default;
    explicit Image(Sprite picture, ImageFit fit = ImageFit::Stretch) : Picture(std::move(picture)), Fit(fit) {}
    explicit Image(Color tint) : _FillsWithoutPicture(true) { Tint = tint; }

    void SetNativeSize();
    void Draw(Painter& painter, const Rect& rect) const override;

private:
    bool _FillsWithoutPicture = false;
};
}
