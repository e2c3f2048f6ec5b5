/*
 * Counts steps on a timer and turns the count into the fill of the mask image.
 */
#include "Scripts/UI/Widgets/MaskableImage.h"

#include "Engine/Core/Numbers.h"
#include "Engine/Core/Time.h"

namespace Lanternfold
{
void MaskableImage::OnCreated()
{
    // Rounded up: a width of 100 with steps of 18 gives 6, so the count runs from 0 to 5 and the
    // fill from 0 to 0.9.
    _CountMax = CeilToInt(RT->SizeDelta().x / SizeX);
    MaskImage->SetEnabled(false);
}

void MaskableImage::Animate(bool value)
{
    _Animate = value;
    _Timer = 0;
    MaskImage->SetEnabled(value);
}

void MaskableImage::OnFrame()
{
    if (!_Animate || (_Timer += Time::Delta()) < AnimateTime)
        return;
    _Timer = 0;
    _Count = _Count + 1 < _CountMax ? _Count + 1 : 0;
    MaskImage->FillAmount = SizeX * float(_Count) / RT->SizeDelta().x;
}
}
