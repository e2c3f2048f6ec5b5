// Holds an object's clips and plays one at a time, in the late step. When a clip ends its last pose stays; when the
// object is deactivated it stops where it is.
#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Scene/Component.h"

#include <deque>

namespace Lanternfold
{
// A clip with its place and speed. Both may be changed in mid-play; a negative speed runs backward.
struct AnimationState
{
    Clip Source;
    float Time = 0;
    float Speed = 1;

    const std::string& Name() const { return Source.Name; }
    float Length() const { return Source.Length(); }
    float NormalizedTime() const { return Length() > 0 ? Time / Length() : 0; }
    void SetNormalizedTime(float fraction) { Time = fraction * Length(); }
    void Sample() const { Source.Sample(Time); }
};

class Animation : public Component
{
public:
    // Plays the default clip whenever the object is activated.
    bool PlayAutomatically = false;
    // With the clip's name, when it has run to its end or back to its start.
    Event<const std::string&> EndedEvent;

    Animation() = default;
    explicit Animation(Clip clip, bool playAutomatically = false);

    // Replaces a clip of the same name. The first one added is the default.
    AnimationState& AddClip(Clip clip);
    // States stay where they are for as long as the component lives.
    std::deque<AnimationState>& States() { return _States; }
    AnimationState* FindState(std::string_view name);
    AnimationState* DefaultState() { return _Default; }
    void SetDefault(std::string_view name);

    // Starts at the clip's beginning, or at its end when the state's speed is negative, and shows that pose at once.
    // A clip that is playing already just goes on. An unknown name is logged.
    void Play();
    void Play(std::string_view name);
    // Starts over even when it is playing.
    void Restart(std::string_view name);
    // Plays on from the state's present time.
    void Resume(AnimationState& state);
    void Stop() { _Playing = nullptr; }
    bool IsPlaying() const { return _Playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return _Playing && _Playing->Name() == name; }

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    void OnLateFrame() override;
    AnimationState* RequireState(std::string_view name);

    std::deque<AnimationState> _States;
    AnimationState* _Default = nullptr;
    AnimationState* _Playing = nullptr;
    bool _JustStarted = false;
};
}
