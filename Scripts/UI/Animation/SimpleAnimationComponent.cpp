/*
 * Runs one clip both ways by the sign of its speed and finds its end by polling. A play records
 * its direction, and the frame update raises that direction's event once the clip no longer runs.
 * A default clip must be there before any play, jump or length query, since the state lookup
 * throws without one.
 */
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Scripts/App/Globals.h"

namespace Lanternfold
{
void SimpleAnimationComponent::PlayForward(float delay)
{
    State().Speed = ForwardSpeed;
    _AnimState = AnimState::Forward;
    // The new speed is already set, so a running clip carries on from its present pose and the
    // delay is ignored.
    if (IsPlaying())
        BackwardEndedEvent.Raise();
    else if (delay != 0)
        StartRoutine(PlayAfter(delay));
    else
        PlayFrom(0);
}

void SimpleAnimationComponent::PlayBackward()
{
    State().Speed = BackwardSpeed;
    _AnimState = AnimState::Backward;
    // Starts at the end because a negative speed runs towards 0.
    if (IsPlaying())
        ForwardEndedEvent.Raise();
    else
        PlayFrom(1);
}

void SimpleAnimationComponent::SetAnimation(std::string_view name)
{
    if (Anim->FindState(name))
        Anim->SetDefault(name);
    else
        Log::Error("SetAnimation not found {0}", name);
}

void SimpleAnimationComponent::SetSecondAnim(std::string_view name)
{
    const std::string wanted = std::string(name) + (Globals::WideScreen ? "_ws" : "");
    if (Anim->FindState(wanted))
        Anim->SetDefault(wanted);
    else
        Log::Error("Not found animation <{0}>", wanted);
}

float SimpleAnimationComponent::LengthForward() const
{
    return std::abs(State().Length() * ForwardSpeed);
}

float SimpleAnimationComponent::LengthBackward() const
{
    // A one-second clip at the default speed of -2 gives 2.
    return std::abs(State().Length() * BackwardSpeed);
}

void SimpleAnimationComponent::OnFrame()
{
    if (_AnimState == AnimState::None || IsPlaying())
        return;
    // The state is cleared first, so that a handler may start the next play.
    const AnimState ended = std::exchange(_AnimState, AnimState::None);
    (ended == AnimState::Forward ? ForwardEndedEvent : BackwardEndedEvent).Raise();
}

AnimationState& SimpleAnimationComponent::State() const
{
    if (!Anim->DefaultState())
        throw EngineError("No clip on " + Owner()->Path());
    return *Anim->DefaultState();
}

Routine SimpleAnimationComponent::PlayAfter(float delay)
{
    co_await Seconds(delay);
    // Another play may have begun during the wait, and it must not be thrown back to the start.
    if (!IsPlaying())
        PlayFrom(0);
}

void SimpleAnimationComponent::PlayFrom(float normalizedTime)
{
    State().SetNormalizedTime(normalizedTime);
    State().Sample();
    Anim->Resume(State());
}

void SimpleAnimationComponent::JumpTo(float normalizedTime)
{
    // Cleared so that OnFrame doesn't take the stop for an end and raise an event.
    _AnimState = AnimState::None;
    Anim->Stop();
    State().SetNormalizedTime(normalizedTime);
    State().Sample();
}
}
