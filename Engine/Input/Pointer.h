// What a component implements to hear of fingers; the mouse is one of them. An event goes to the listeners on the
// graphic that was hit or, if it has none of that kind, on the nearest object above it that does.
#pragma once

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Object.h"

namespace Lanternfold
{
struct PointerEvent
{
    int Id = 0;
    // In screen pixels; Delta is the movement since the previous event.
    Vec2 Position{0};
    Vec2 Delta{0};
    Vec2 PressPosition{0};
    bool Dragging = false;

    // The same in canvas units.
    Vec2 WorldPosition() const { return Screen::ToCanvas(Position); }
    Vec2 WorldDelta() const { return Delta / Screen::PixelsPerUnit(); }
};

// The pressed object keeps its pointer to the end: it always gets the release, also when input is blocked meanwhile.
// A click is a release over the same object without a drag between.
class PointerListener
{
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    // The mouse moves over the object with its button up. A finger on a touch screen is never there without a press.
    virtual void OnPointerHover(const PointerEvent&) {}
    // Whether a tap would do anything now; the driver lists only such controls.
    virtual bool AcceptsTaps() const { return true; }

protected:
    ~PointerListener() = default;
};

// A drag begins once the pointer has moved further than Input::DragThreshold. The release comes before its end.
class DragListener
{
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

class WheelListener
{
public:
    // Positive is away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelListener() = default;
};
}
