// A puzzle: the one thing on the table in a minigame scene. All it tells the frame around it is that it is solved.
#pragma once

#include "Engine/Media/Audio.h"
#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class Minigame : public Singleton<Minigame>
{
public:
    Event<> CompletedEvent;

    static bool HasSound();
    // These two play a puzzle's own source, if the player has sound on.
    static void Play(const Ref<AudioSource>& source);
    static void Play(const Ref<AudioSource>& source, const std::string& clip);
    static void PlayIfSilent(const Ref<AudioSource>& source);

protected:
    void OnCreated() override;

    // For puzzles whose pieces must follow the very first movement of a finger.
    static void DragAtOnce();
    // Lets the player look at the solved board, with input blocked, and then reports.
    void CompleteAfter(float seconds);

private:
    Routine WaitAndComplete(float seconds);
};
}
