/*
 * Advances the playing state once a frame, poses the object and then runs the calls that the step
 * passed. Every start goes through Resume, which shows the first pose at once and marks the play
 * as fresh. States live in a deque that only grows at its end, so the pointers to the default and
 * the playing state stay valid.
 */
#include "Engine/Animation/Animation.h"

#include "Engine/Core/Log.h"

namespace Lanternfold
{
Animation::Animation(Clip clip, bool playAutomatically) : PlayAutomatically(playAutomatically)
{
    AddClip(std::move(clip));
}

AnimationState& Animation::AddClip(Clip clip)
{
    // Assigned in place, so pointers to the state hold, but its time and speed go back to 0 and 1.
    if (AnimationState* existing = FindState(clip.Name))
        return *existing = {std::move(clip)};
    AnimationState& added = _States.emplace_back(AnimationState{std::move(clip)});
    _Default = _Default ? _Default : &added;
    return added;
}

AnimationState* Animation::FindState(std::string_view name)
{
    const auto found = std::ranges::find(_States, name, &AnimationState::Name);
    return found == _States.end() ? nullptr : &*found;
}

AnimationState* Animation::RequireState(std::string_view name)
{
    AnimationState* state = FindState(name);
    if (!state)
        Log::Error("Clip not found on {0}: {1}", Owner()->Path(), name);
    return state;
}

void Animation::SetDefault(std::string_view name)
{
    if (AnimationState* state = RequireState(name))
        _Default = state;
}

void Animation::Play()
{
    if (_Default)
        Play(_Default->Name());
}

void Animation::Play(std::string_view name)
{
    if (!IsPlaying(name))
        Restart(name);
}

void Animation::Restart(std::string_view name)
{
    if (AnimationState* state = RequireState(name))
    {
        state->SetNormalizedTime(state->Speed < 0 ? 1 : 0);
        Resume(*state);
    }
}

void Animation::Resume(AnimationState& state)
{
    _Playing = &state;
    // Lets the first frame include calls set at the very starting time; later frames leave out
    // their start, which the frame before has covered.
    _JustStarted = true;
    state.Sample();
}

void Animation::OnEnabled()
{
    if (PlayAutomatically)
        Play();
}

void Animation::OnLateFrame()
{
    if (!_Playing)
        return;
    AnimationState& state = *_Playing;
    const Clip& clip = state.Source;
    const float target = state.Time + Time::Delta() * state.Speed;
    const float reached = std::clamp(target, 0.0f, clip.Length());
    const bool atEnd = state.Speed < 0 ? target <= 0 : target >= clip.Length();
    // A looping clip of length 0 has nothing to repeat, so it ends like any other.
    const bool loops = clip.Loop && clip.Length() > 0;

    std::vector<Action> calls = clip.CallsBetween(state.Time, reached, std::exchange(_JustStarted, false));
    state.Time = atEnd && loops ? Repeat(target, clip.Length()) : reached;
    // With length 1, time 0.9 and a step of 0.2, the first part covers the calls after 0.9 up to
    // 1, and this one those from 0 to the wrapped time.
    if (atEnd && loops)
        std::ranges::move(clip.CallsBetween(state.Speed < 0 ? clip.Length() : 0, state.Time, true),
                          std::back_inserter(calls));
    // Stopped before anything is called, so that a call may start the next play.
    const std::optional<std::string> ended = atEnd && !loops ? std::optional(clip.Name) : std::nullopt;
    if (ended)
        _Playing = nullptr;
    state.Sample();
    // These are copies, so a call may replace the clip it came from.
    for (const Action& call : calls)
        call();
    if (ended)
        EndedEvent.Raise(*ended);
}
}
