// The wheel of fortune as a thing that turns. A spin speeds up hard and slows down for about ten seconds; the slowing
// is stretched a little so that the wheel comes to rest well inside a sector.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
class Wheel : public Component
{
public:
    static constexpr float SectorAngle = 36;
    // In degrees a second, each second.
    static constexpr float Acceleration = 1000;

    // A part that has a silver and a gold look.
    struct Plating
    {
        Ref<Image> Part;
        Sprite Silver;
        Sprite Gold;
    };

    std::vector<Node> Rotors;
    // The pegs: they ride on a rotor and stay upright.
    std::vector<Node> Delimeters;
    std::vector<Plating> Platings;
    // Forward it turns the wheel edge-on, where its look can be changed unseen.
    Ref<SimpleAnimationComponent> Anim;
    // Their blinking, in order around the rim.
    std::vector<Ref<Animation>> Lamps;
    // With the sector under the pointer.
    Event<int> RotationEndedEvent;

    void Rotate();
    void SetupGold() { Plate(&Plating::Gold); }
    void SetupSilver() { Plate(&Plating::Silver); }

private:
    void OnStarted() override;
    void OnFrame() override;

    void Plate(Sprite Plating::*look);
    Routine StartLamps();
    void SetAngle(float angle);
    void Stop();

    // Seconds and degrees of speeding up, and of slowing down. The angle falls throughout.
    float _T1 = 0;
    float _Path1 = 0;
    float _T2 = 0;
    float _Path2 = 0;
    bool _Rotate = false;
    float _Angle = 0;
    float _Angle0 = 0;
    float _Timer = 0;
};
}
