/*
 * Judges each drop: a key by whether the finger is inside the lock, a part by its own distance
 * from Target. A piece that fits stops taking raycasts, which IsPlaced reads, and raises
 * OpenedEvent, which DropMinigame counts until all parts are in.
 */
#include "Scripts/Minigames/Puzzles/DropMinigame.h"

#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void DropPiece::OnBeginDrag(const PointerEvent& event)
{
    Owner()->BringToFront();
    Grab(event);
}

void Key::OnCreated()
{
    DropPiece::OnCreated();
    KeyA->SetActive(false);
    KeyB->SetActive(false);
}

void Key::OnEndDrag(const PointerEvent& event)
{
    SetDraggedPosition(event);
    Sound::Play(SoundName::MgKey);
    if (!Lock->ContainsWorldPoint(event.WorldPosition()))
        return SlideHome();

    Picture->RaycastTarget = false;
    Picture->SetEnabled(false);
    KeyA->SetActive(true);
    StartRoutine(ShowKeyB());
}

Routine Key::ShowKeyB()
{
    co_await Seconds(0.5f);
    Sound::Play(SoundName::MgKeyUnlock);
    KeyA->SetActive(false);
    KeyB->SetActive(true);
    // Raised half a second after the drop, so the puzzle completes only once the last key has
    // turned.
    OpenedEvent.Raise();
}

void DropPart::OnBeginDrag(const PointerEvent& event)
{
    Sound::Play(_Take);
    DropPiece::OnBeginDrag(event);
}

void DropPart::OnEndDrag(const PointerEvent& event)
{
    Sound::Play(_Put);
    SetDraggedPosition(event);
    // At exactly 40 from Target the part still fits; at 41 it slides home.
    if (glm::distance(Owner()->LocalPosition(), Target) > DropRadius)
        return SlideHome();

    Owner()->SetLocalPosition(Target);
    Picture->RaycastTarget = false;
    OpenedEvent.Raise();
}
}
