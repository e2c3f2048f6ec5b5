/*
 * Keeps all tweens in one list: Start appends an entry, and StepAll feeds each its eased progress,
 * then sweeps out those with an empty Owner. Stop and Step only empty the Owner, so they erase
 * nothing while callbacks run.
 */
#include "Engine/Animation/Tween.h"

#include "Engine/Core/RunReset.h"
#include "Engine/Scene/Lifecycle.h"

namespace Lanternfold
{
namespace
{
struct Running
{
    // Empty once the tween is over.
    Node Owner;
    TweenOptions Options;
    std::function<void(float)> Update;
    std::int64_t StartFrame;
    double StartTime;
};

// A deque, because handlers start new tweens while the old ones are being stepped.
std::deque<Running> Tweens;
const RunReset Reset([] { Tweens.clear(); });

void Step(Running& tween)
{
    const double elapsed = Time::Now() - tween.StartTime - tween.Options.Delay;
    if (elapsed < 0)
        return;
    const Node owner = tween.Owner;
    // The small allowance ends a tween that rounding leaves just short. A length of 0 never
    // reaches the division.
    if (elapsed + 1e-5 < tween.Options.Seconds)
        return tween.Update(Eased(tween.Options.Shape, float(elapsed / tween.Options.Seconds)));
    // Ended before the callbacks, so a last update that throws is not run again. The copied handle
    // tells whether that update destroyed the owner.
    tween.Owner = nullptr;
    tween.Update(1);
    if (owner)
        tween.Options.Completed();
}
}

void Tween::Start(Node owner, TweenOptions options, std::function<void(float)> update)
{
    Tweens.push_back({&*owner, std::move(options), std::move(update), Time::Frame(), Time::Now()});
}

void Tween::StepAll()
{
    // By index, because callbacks may append: that invalidates a deque's iterators but not
    // references to its elements.
    for (std::size_t i = 0; i < Tweens.size(); ++i)
        if (Running& tween = Tweens[i]; tween.Owner && tween.StartFrame < Time::Frame())
            Lifecycle::Guard("Tween", [&tween] { Step(tween); });
    std::erase_if(Tweens, [](const Running& tween) { return !tween.Owner; });
}

void Tween::LocalPosition(Node object, Vec2 to, TweenOptions options)
{
    Value(object, object->LocalPosition(), to, std::move(options), [object](Vec2 at) { object->SetLocalPosition(at); });
}

void Tween::Scale(Node object, Vec2 to, TweenOptions options)
{
    Value(object, object->Scale, to, std::move(options), [object](Vec2 scale) { object->Scale = scale; });
}

void Tween::Angle(Node object, float to, TweenOptions options)
{
    Value(object, object->Angle, to, std::move(options), [object](float angle) { object->Angle = angle; });
}

void Tween::Alpha(Node object, float to, TweenOptions options)
{
    Value(object, object->Alpha, to, std::move(options), [object](float alpha) { object->Alpha = alpha; });
}

void Tween::Stop(Node owner)
{
    for (Running& tween : Tweens)
        if (tween.Owner == owner)
            tween.Owner = nullptr;
}

bool Tween::IsRunning(Node owner)
{
    // Ended entries keep an empty Owner until the sweep, and an empty argument would match them.
    return owner && std::ranges::any_of(Tweens, [&owner](const Running& tween) { return tween.Owner == owner; });
}
}
