// A window onto a larger child, moved by dragging or the wheel. It masks to its own rectangle, coasts after a flick
// and springs back from beyond the ends. With pages, it comes to rest on one.
#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class ScrollView : public Component, public PointerListener, public DragListener, public WheelListener
{
public:
    // A child of this object.
    Node Content;
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    bool Elastic = true;
    // Canvas units a second.
    Vec2 Velocity{0};
    // Above 0: the content is that many pages side by side, each as wide as the view.
    int PageCount = 0;
    // With the normalized position.
    Event<Vec2> ScrolledEvent;
    Event<int> PageChangedEvent;

    // (0, 0) shows the content's lower left corner, (1, 1) its upper right. Both bring the layout up to date first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float position) { SetNormalizedPosition({position, NormalizedPosition().y}); }
    void SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }
    // Brings something inside the content as near to the middle as the ends allow.
    void CenterOn(Node item);
    bool IsMoving() const;

    int Page() const { return _Page; }
    void GoToPage(int page, bool animated = true);

    void OnPointerDown(const PointerEvent&) override { Velocity = {0, 0}; }
    bool AcceptsTaps() const override { return false; }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnWheel(float notches) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void OnLateFrame() override;
    // The content's positions that show its lower left (Max) and its upper right corner (Min).
    Rect Range() const;
    Vec2 Axes() const { return {Horizontal, Vertical}; }
    Vec2 RestingPlace() const;
    void MoveTo(Vec2 position);

    std::optional<int> _DragPointer;
    Vec2 _GrabOffset{0};
    Vec2 _LastPosition{0};
    int _Page = 0;
};
}
