// The player's fingers on a picture: one pans it, two (or the wheel) zoom it, and a tap looks for an item. By
// flashlight a finger moves the light instead, and scrolls the picture from near the screen's edges; a mouse carries
// the light with it before any press, so that a click on what is lit counts. The controller's own rectangle is the area
// that takes the input.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphic.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Play/Picture/HogFlashlight.h"
#include "Scripts/Play/Picture/HogWorld.h"

namespace Lanternfold
{
class WorldController : public Component, public PointerListener, public DragListener, public WheelListener
{
public:
    static constexpr float ZoomOutTime = 0.5f;
    // The bands along the edges that scroll, in screen heights. The upper is wider because the light is above the
    // finger.
    static constexpr float BorderRelativeSizeLR = 0.33f;
    static constexpr float BorderRelativeSizeTop = 0.5f;
    static constexpr float BorderRelativeSizeBottom = 0.33f;

    Ref<Camera> CameraWorld;
    Ref<HogFlashlight> Flashlight;
    Ref<EmptyGraphics> Graphics;
    // The camera's position and size, after every move.
    Event<Vec2, float> UpdateCameraEvent;

    void Initialize(bool flashlight, Ref<HogWorld> world, bool doubleScreen);
    bool IsInputEnabled() const { return Graphics->RaycastTarget; }
    void SetInputEnabled(bool enabled) { Graphics->RaycastTarget = enabled; }
    bool FlashlightEnabled() const { return _Flashlight; }
    // From now on this camera follows the other's.
    void Sync(Ref<WorldController> other);

    bool Tap(Vec2 screenPos);
    // What a hint does: all the way out, and towards the point.
    void ZoomOut(Vec2 worldPos);
    void MoveFlashlight(Vec2 worldPos);
    // Keeps the view inside the picture, and gives the movement that was made.
    Vec2 SetCameraPosition(Vec2 pos);
    // How much more of the picture lies beyond each edge of the view, in world units.
    Insets RoomToPan() const;
    // 1 when fully zoomed out, a half when fully in.
    float Zoom() const { return _OrthographicSizeCurrent / _OrthographicSizeMax; }
    float OrthographicSizeMax() const { return _OrthographicSizeMax; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerHover(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    struct PointerData
    {
        bool Used = false;
        int Id = 0;
        bool Drag = false;
        double PressTime = 0;
        Vec2 Position{0};
        Vec2 Delta{0};
    };

    void OnFrame() override;
    PointerData* FindPointer(int id);
    bool IsPinching() const { return _Pointers[0].Used && _Pointers[1].Used; }
    Vec2 CameraPosition() const { return CameraWorld->Owner()->Position; }
    // How far the camera may stray from the picture's centre at that size.
    Vec2 Reach(float size) const;
    Vec2 DragCamera(Vec2 screenDelta);
    void SetSize(float size);
    void ZoomAround(Vec2 screenPoint, float size);
    void Pinch();

    std::array<PointerData, 2> _Pointers;
    bool _Flashlight = false;
    bool _FlashlightOut = false;
    float _OrthographicSizeCurrent = 1;
    float _OrthographicSizeMax = 1;
    float _ScreenWidth = 0;
    float _LocationAspect = 1.6f;
    Ref<HogWorld> _HogWorld;
};
}
