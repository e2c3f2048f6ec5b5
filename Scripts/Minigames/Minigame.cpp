/*
 * Gives the puzzles shared sound playback, input settings and a delayed way to raise
 * CompletedEvent; the sounds started here go through the same profile check.
 */
#include "Scripts/Minigames/Minigame.h"

#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Dialogs/UIManager.h"

namespace Lanternfold
{
bool Minigame::HasSound()
{
    // Without a profile sound counts as on, so a scene run by itself is heard.
    return !Profile::Exists() || Profile::Sound();
}

void Minigame::Play(const Ref<AudioSource>& source)
{
    if (HasSound())
        source->Play();
}

void Minigame::Play(const Ref<AudioSource>& source, const std::string& clip)
{
    source->Path = clip;
    Play(source);
}

void Minigame::PlayIfSilent(const Ref<AudioSource>& source)
{
    if (!source->IsPlaying())
        Play(source);
}

void Minigame::OnCreated()
{
    Input::MultiTouch = false;
}

void Minigame::DragAtOnce()
{
    Input::DragThreshold = 0;
}

void Minigame::CompleteAfter(float seconds)
{
    StartRoutine(WaitAndComplete(seconds));
}

Routine Minigame::WaitAndComplete(float seconds)
{
    UIManager::Block();
    co_await Seconds(seconds);
    // Lifted before the event, because MinigameDialog::Win sets its own block while handling it.
    UIManager::Unblock();
    CompletedEvent.Raise();
}
}
