// The flap over the wheel. Each peg that passes pushes it aside, and it clicks as it swings back.
#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class WheelPointer : public Component
{
public:
    // A peg presses from this far before the top to this far beyond it; each degree is a sixtieth of a second of Swing.
    static constexpr float AnimStartAngle = 5;
    static constexpr float AnimEndAngle = -12;
    static constexpr float SecondsPerDegree = 1.0f / 60;

    // What carries the pegs.
    Node WheelTM;
    // The push and the swing back, within one second.
    Clip Swing;

private:
    void OnLateFrame() override;

    float _Time = 1;
    bool _Last = false;
};
}
