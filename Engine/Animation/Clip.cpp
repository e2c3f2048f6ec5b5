/*
 * Turns a time into values and hands them to object properties or callbacks. Building a clip adds
 * tracks and calls and stretches its length to cover them; Sample and CallsBetween then only read
 * it. Tracks are applied in the order they were added, so of two on the same property the later
 * one wins.
 */
#include "Engine/Animation/Clip.h"

namespace Lanternfold
{
namespace
{
void Apply(Object& object, Property property, float value)
{
    switch (property)
    {
    case Property::X:
        object.Position.x = value;
        break;
    case Property::Y:
        object.Position.y = value;
        break;
    case Property::OffsetX:
        object.Offset.x = value;
        break;
    case Property::OffsetY:
        object.Offset.y = value;
        break;
    case Property::Scale:
        object.Scale = Vec2(value);
        break;
    case Property::ScaleX:
        object.Scale.x = value;
        break;
    case Property::ScaleY:
        object.Scale.y = value;
        break;
    case Property::Angle:
        object.Angle = value;
        break;
    case Property::Turn:
        object.Turn = value;
        break;
    case Property::Alpha:
        object.Alpha = value;
        break;
    case Property::Width:
        object.SetWidth(value);
        break;
    case Property::Height:
        object.SetHeight(value);
        break;
    case Property::Active:
        object.SetActive(value >= 0.5f);
        break;
    }
}
}

float Evaluate(const KeyCurve& curve, float time)
{
    if (curve.empty())
        return 0;
    // Finds the first key later than the given time, so a key exactly at that time counts as
    // passed. The two keys around it therefore never share a time, and the division below cannot
    // be by zero. Between keys at 0 and 2, time 0.5 gives the fraction 0.25.
    const auto next = std::ranges::upper_bound(curve, time, {}, &Keyframe::Time);
    if (next == curve.begin() || next == curve.end())
        return next == curve.begin() ? curve.front().Value : curve.back().Value;
    const Keyframe& last = *(next - 1);
    return Lerp(last.Value, next->Value, Eased(next->Approach, (time - last.Time) / (next->Time - last.Time)));
}

Clip& Clip::Animate(Node target, Property property, KeyCurve curve)
{
    return Animate({target, [object = target.Get(), property](float value) { Apply(*object, property, value); }},
                   std::move(curve));
}

Clip& Clip::Animate(Callback<float> apply, KeyCurve curve)
{
    // Must come before the curve is moved away on the next line.
    Lasting(curve.empty() ? 0 : curve.back().Time);
    _Tracks.push_back({std::move(apply), std::move(curve)});
    return *this;
}

Clip& Clip::At(float time, Action call)
{
    // Keeps the calls sorted by time, and those with equal times in the order they were added.
    _Calls.emplace(std::ranges::upper_bound(_Calls, time, {}, &std::pair<float, Action>::first), time, std::move(call));
    return Lasting(time);
}

Clip& Clip::Looping()
{
    Loop = true;
    return *this;
}

Clip& Clip::Lasting(float seconds)
{
    // The length never shrinks: asking for 0.5 on a clip of 1 second leaves it at 1.
    _Length = std::max(_Length, seconds);
    return *this;
}

void Clip::Sample(float time) const
{
    for (const Track& track : _Tracks)
        track.Apply(Evaluate(track.Curve, time));
}

std::vector<Action> Clip::CallsBetween(float from, float to, bool includeFrom) const
{
    std::vector<Action> due;
    // Going back from 0.5 to 0.2 takes calls at 0.2 and 0.4 but not at 0.5, and the reversal below
    // puts 0.4 first.
    for (const auto& [time, call] : _Calls)
        if (time >= std::min(from, to) && time <= std::max(from, to) && (includeFrom || time != from))
            due.push_back(call);
    if (to < from)
        std::ranges::reverse(due);
    return due;
}
}
