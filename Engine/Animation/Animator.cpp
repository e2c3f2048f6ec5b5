/*
 * Plays clips as a chain: when one ends, its handler starts the successor noted by AddState, if
 * there is one.
 */
#include "Engine/Animation/Animator.h"

namespace Lanternfold
{
Animator::Animator()
{
    EndedEvent.Add(this, &Animator::EndedHandler);
}

void Animator::AddState(Clip clip, std::string next)
{
    _Next[clip.Name] = std::move(next);
    AddClip(std::move(clip));
}

void Animator::Play(std::string_view state)
{
    _State = state;
    Restart(_State);
}

void Animator::OnEnabled()
{
    if (DefaultState() && !IsPlaying())
        Play(DefaultState()->Name());
}

void Animator::EndedHandler(const std::string& state)
{
    // Another play may have begun since the clip ended; it is left running.
    if (!IsPlaying() && !_Next[state].empty())
        Play(_Next[state]);
}
}
