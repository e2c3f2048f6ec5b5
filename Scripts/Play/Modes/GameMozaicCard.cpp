/*
 * Carries one piece through drags and tweened moves, with the raycast flag as the mark that it
 * lies loose and can be taken. _OriginPos is renewed when a move ends, not during a drag, so a
 * dropped card knows where to return.
 */
#include "Scripts/Play/Modes/GameMozaicCard.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Render/Screen.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void GameMozaicCard::Setup(int index)
{
    _OriginPos = Owner()->LocalPosition();
    _Index = CurrentIndex = index;
    Image->RaycastTarget = false;
}

void GameMozaicCard::MoveTo(float delay, Vec2 pos, float time, bool triggerEvent)
{
    _TriggerEvent = triggerEvent;
    // Off at once, not after the delay, so a card waiting to move cannot be dragged.
    Image->RaycastTarget = false;
    StartRoutine(PlayMoveAnim(delay, pos, time));
}

Routine GameMozaicCard::PlayMoveAnim(float delay, Vec2 pos, float time)
{
    if (delay > 0)
        co_await Seconds(delay);
    Owner()->BringToFront();
    Tween::Stop(Owner());
    Tween::LocalPosition(Owner(), pos, {.Seconds = time, .Completed = {this, &GameMozaicCard::CompleteCallback}});
}

void GameMozaicCard::CompleteCallback()
{
    Image->RaycastTarget = !IsPlaced();
    _OriginPos = Owner()->LocalPosition();
    if (_CancelDrag)
        return;
    if (IsPlaced())
    {
        Frame->Owner()->SetActive(false);
        // Just in front of the field's dark panel.
        Owner()->SetSiblingIndex(1);
    }
    if (_TriggerEvent || IsPlaced())
        CardOnPlaceEvent(this, IsPlaced());
}

void GameMozaicCard::CancelDrag()
{
    _CancelDrag = true;
    // Clearing _Dragging also makes the later end of the drag pass without a release.
    if (std::exchange(_Dragging, false))
        MoveTo(0, _OriginPos, CardMoveTime, false);
}

void GameMozaicCard::OnBeginDrag(const PointerEvent& event)
{
    if (_CancelDrag || !IsInteractable())
        return;
    Sound::Play(SoundName::Card);
    _Dragging = true;
    // Keeps the grip: a card at 130 pressed at 100 stays 30 ahead of the finger.
    _DragOffset = Owner()->WorldPosition() - Screen::ToCanvas(event.PressPosition);
    Owner()->BringToFront();
    OnDrag(event);
}

void GameMozaicCard::OnDrag(const PointerEvent& event)
{
    if (!_Dragging)
        return;
    Owner()->SetWorldPosition(event.WorldPosition() + _DragOffset);
    MoveEvent(this, event.WorldPosition());
}

void GameMozaicCard::OnEndDrag(const PointerEvent& event)
{
    OnDrag(event);
    if (!std::exchange(_Dragging, false))
        return;
    Sound::Play(SoundName::Card);
    ReleaseEvent(this, event.WorldPosition());
}
}
