// Plays an object's default clip forward or backward and tells when it gets there: the motion of everything that opens
// and closes. A play that begins while the clip runs goes on from where it is, and raises the other direction's end
// event at once.
#pragma once

#include "Engine/Animation/Animation.h"

namespace Lanternfold
{
class SimpleAnimationComponent : public Component
{
public:
    enum class AnimState
    {
        None,
        Forward,
        Backward
    };

    Ref<Animation> Anim;
    float ForwardSpeed = 1;
    float BackwardSpeed = -2;
    Event<> ForwardEndedEvent;
    Event<> BackwardEndedEvent;

    explicit SimpleAnimationComponent(Ref<Animation> animation = nullptr) : Anim(std::move(animation)) {}

    // A delayed play raises its end event in the next frame, before it has begun.
    void PlayForward(float delay = 0);
    void PlayBackward();
    // Stops and shows the first or the last pose, raising nothing.
    void JumpToStart() { JumpTo(0); }
    void JumpToEnd() { JumpTo(1); }

    void SetAnimation(std::string_view name);
    // On wide screens, the clip whose name has "_ws" added.
    void SetSecondAnim(std::string_view name);

    // The clip's length times the speed, not divided by it: tweens that run beside a clip are tuned to these.
    float LengthForward() const;
    float LengthBackward() const;
    AnimState AnimationState() const { return _AnimState; }
    bool IsPlaying() const { return Anim->IsPlaying(); }

private:
    void OnFrame() override;
    Lanternfold::AnimationState& State() const;
    Routine PlayAfter(float delay);
    void PlayFrom(float normalizedTime);
    void JumpTo(float normalizedTime);

    AnimState _AnimState = AnimState::None;
};
}
