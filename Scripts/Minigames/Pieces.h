// What the puzzles' pieces have in common: being carried or turned by a finger. Both work in canvas units, so a piece
// stays under the finger at any window size.
#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"

namespace Lanternfold
{
// Keeps the spot where it was grabbed under the finger.
class CarriedPiece : public Component, public DragListener
{
public:
    void OnDrag(const PointerEvent& event) override { SetDraggedPosition(event); }

protected:
    // Stops the piece where it is. With `range`, its local position stays inside that until the next grab.
    void Grab(const PointerEvent& event, std::optional<Rect> range = {});
    void SetDraggedPosition(const PointerEvent& event);
    void GlideTo(Vec2 position, float seconds, Action completed = {});

private:
    Vec2 _DragOffset{0};
    std::optional<Rect> _Range;
};

// Turns by the angle that the finger sweeps around its pivot.
class TurnedPiece : public Component, public DragListener
{
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    virtual void TurnBy(float degrees) = 0;

private:
    Vec2 _Pos{0};
};

// Moves a part of the picture along with a piece, after the piece has moved: the beam of a pair of scales, say.
class Linkage : public Component
{
public:
    explicit Linkage(Action follow) : _Follow(std::move(follow)) {}

private:
    void OnLateFrame() override { _Follow(); }

    Action _Follow;
};
}
