// Moves a value from one end to the other over time. Tweens belong to an object: several run side by side on it, go on
// while it is inactive and die with it. The last update carries exactly the target, and a tween of no length still
// completes, in the next frame.
//
//     Tween::Value(Owner(), 0.0f, 1.0f, {.Seconds = 0.5f, .Completed = {this, &Key::OnComplete}}, [this](float t) { ...
//     });
#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Callback.h"
#include "Engine/Scene/Object.h"

namespace Lanternfold
{
struct TweenOptions
{
    float Seconds = 0.5f;
    Ease Shape = Ease::OutExpo;
    float Delay = 0;
    Action Completed;
};

class Tween
{
public:
    // For float, Vec2 and Color.
    template <class T, class Update>
    static void Value(Node owner, T from, T to, TweenOptions options, Update update)
    {
        Start(owner, std::move(options), [=](float t) { update(t == 1 ? to : Lerp(from, to, t)); });
    }
    static void LocalPosition(Node object, Vec2 to, TweenOptions options);
    static void Scale(Node object, Vec2 to, TweenOptions options);
    static void Angle(Node object, float to, TweenOptions options);
    static void Alpha(Node object, float to, TweenOptions options);

    // Stops all of the object's tweens without completing them.
    static void Stop(Node owner);
    static bool IsRunning(Node owner);

private:
    friend class Application;

    static void Start(Node owner, TweenOptions options, std::function<void(float)> update);
    static void StepAll();
};
}
