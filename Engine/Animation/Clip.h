// A named animation: key curves on the properties of objects, and calls at given times.
//
//     Clip("Open")
//         .Animate(shade, Property::Alpha, {{0, 0}, {0.2f, 1}})
//         .Animate(body, Property::Scale, {{0, 0.8f}, {0.3f, 1, Ease::OutBack}})
//         .At(0.3f, {dialog, &PostcardDialog::OpenedHandler});
#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Callback.h"
#include "Engine/Scene/Object.h"

namespace Lanternfold
{
struct Keyframe
{
    float Time = 0;
    float Value = 0;
    // How the curve gets here from the key before.
    Ease Approach = Ease::InOutSine;
};

// Keys in rising order of time. Before the first and after the last the value is held.
using KeyCurve = std::vector<Keyframe>;
float Evaluate(const KeyCurve& curve, float time);

enum class Property
{
    X,
    Y,
    OffsetX,
    OffsetY,
    Scale,
    ScaleX,
    ScaleY,
    Angle,
    Turn,
    Alpha,
    Width,
    Height,
    // Active from 0.5 up.
    Active
};

class Clip
{
public:
    std::string Name;
    bool Loop = false;

    explicit Clip(std::string name = "Default") : Name(std::move(name)) {}

    Clip& Animate(Node target, Property property, KeyCurve curve);
    // Any other value: a fill, a tint, a camera's viewport.
    Clip& Animate(Callback<float> apply, KeyCurve curve);
    // Called when play passes that time, in either direction.
    Clip& At(float time, Action call);
    Clip& Looping();
    // Makes the clip at least this long.
    Clip& Lasting(float seconds);

    float Length() const { return _Length; }
    void Sample(float time) const;
    // The calls after `from` and up to `to`, in the order of passing.
    std::vector<Action> CallsBetween(float from, float to, bool includeFrom) const;

private:
    struct Track
    {
        Callback<float> Apply;
        KeyCurve Curve;
    };

    std::vector<Track> _Tracks;
    std::vector<std::pair<float, Action>> _Calls;
    float _Length = 0;
};
}
