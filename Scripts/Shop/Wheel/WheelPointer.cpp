/*
 * Poses the flap each frame from the angle of the nearest peg, and by time once the peg has let
 * go.
 */
#include "Scripts/Shop/Wheel/WheelPointer.h"

#include "Scripts/Shop/Wheel/Wheel.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void WheelPointer::OnLateFrame()
{
    constexpr float Half = Wheel::SectorAngle / 2;
    // Folds the angle into -18 to 18 around the top: 40 becomes 4, which presses, and 54 becomes
    // -18, which does not.
    const float peg = Repeat(WheelTM->Angle + Half, Wheel::SectorAngle) - Half;
    const bool pressed = peg >= AnimEndAngle && peg <= AnimStartAngle;
    if (std::exchange(_Last, pressed) && !pressed)
        Sound::Play(SoundName::WheelPeg);

    // Read before Sample, which poses the flap anew.
    const float before = Owner()->Angle;
    _Time = pressed ? (AnimStartAngle - peg) * SecondsPerDegree : _Time + 0.8f * Time::Delta();
    Swing.Sample(_Time);
    // A peg only ever pushes.
    if (pressed)
        Owner()->Angle = std::max(Owner()->Angle, before);
}
}
