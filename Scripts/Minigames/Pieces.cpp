/*
 * Turns pointer events into movement: a carried piece is placed at the finger plus a stored
 * offset, a turned piece gets the angle between two successive finger positions.
 */
#include "Scripts/Minigames/Pieces.h"

#include "Engine/Animation/Tween.h"

namespace Lanternfold
{
void CarriedPiece::Grab(const PointerEvent& event, std::optional<Rect> range)
{
    // A glide still running would pull against the finger.
    Tween::Stop(Owner());
    _Range = range;
    // Measured from the press, so the piece also makes up for what the finger moved before the
    // drag began.
    _DragOffset = Owner()->WorldPosition() - Screen::ToCanvas(event.PressPosition);
    SetDraggedPosition(event);
}

void CarriedPiece::SetDraggedPosition(const PointerEvent& event)
{
    const Vec2 position = Owner()->Parent()->WorldToLocal(event.WorldPosition() + _DragOffset);
    Owner()->SetLocalPosition(_Range ? glm::clamp(position, _Range->Min, _Range->Max) : position);
}

void CarriedPiece::GlideTo(Vec2 position, float seconds, Action completed)
{
    Tween::Stop(Owner());
    Tween::LocalPosition(Owner(), position, {.Seconds = seconds, .Completed = std::move(completed)});
}

void TurnedPiece::OnBeginDrag(const PointerEvent& event)
{
    _Pos = Screen::ToCanvas(event.PressPosition);
}

void TurnedPiece::OnDrag(const PointerEvent& event)
{
    const Vec2 pivot = Owner()->WorldPosition();
    const Vec2 from = std::exchange(_Pos, event.WorldPosition());
    TurnBy(SignedAngle(from - pivot, _Pos - pivot));
}
}
