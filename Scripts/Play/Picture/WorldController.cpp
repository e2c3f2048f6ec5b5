/*
 * Turns fingers, wheel and hints into camera moves that stay inside the picture, or into moves of
 * the light. Initialize has to come first, since it takes the zoom limit from the camera and sets
 * the picture that the handlers test for. Two slots hold the pressed pointers: one in use pans or
 * carries the light, both in use pinch. Pans and zooms end in SetCameraPosition, which clamps,
 * tells the followers and returns the distance really moved.
 */
#include "Scripts/Play/Picture/WorldController.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Scripts/Play/HogRules.h"

namespace Lanternfold
{
namespace
{
constexpr float EdgeScrollSpeed = 1.6f; // screen heights a second
// Negative, so a positive notch makes the view smaller and zooms in: from 500, two notches ask for
// 400.
constexpr float SizePerWheelNotch = -50;
constexpr float LongestTap = 0.25f; // seconds

// From 1 at the low edge through 0 between the bands to -1 at the high edge.
float EdgePull(float position, float lowBand, float highEdge, float highBand)
{
    // With bands of 100 on a range up to 1000, position 25 gives 0.75 and 975 gives -0.75. Nothing
    // is clamped, so a point beyond an edge pulls harder than 1. Where the bands overlap, the low
    // one wins.
    if (position < lowBand)
        return 1 - position / lowBand;
    return position > highEdge - highBand ? (highEdge - position) / highBand - 1 : 0;
}
}

void WorldController::Initialize(bool flashlight, Ref<HogWorld> world, bool doubleScreen)
{
    // The camera's size at this moment becomes the limit for zooming out, so the camera must be
    // fully out when this runs.
    _OrthographicSizeCurrent = _OrthographicSizeMax = CameraWorld->OrthographicSize;
    _ScreenWidth = Screen::Size().x;
    if (!doubleScreen)
    {
        // A rectangle of 1600 by 1000 gives 1.6, and on a screen 900 high a width of 1440. On a
        // double screen the default aspect and the full screen width stay.
        _LocationAspect = Owner()->Size().x / Owner()->Size().y;
        _ScreenWidth = _LocationAspect * Screen::Size().y;
    }
    _HogWorld = world;
    _Flashlight = flashlight;
    if (flashlight)
    {
        Flashlight->Owner()->SetParent(world->Owner());
        Flashlight->Owner()->SetActive(true);
        Flashlight->Initialize(CameraWorld);
    }
    SetInputEnabled(false);
}

void WorldController::Sync(Ref<WorldController> other)
{
    // Writes to the camera directly and raises no event, so two controllers that follow each other
    // do not call back and forth.
    other->UpdateCameraEvent.Add(this, [this](Vec2 position, float size) {
        SetSize(size);
        CameraWorld->Owner()->Position = position;
    });
}

bool WorldController::Tap(Vec2 screenPos)
{
    return IsInputEnabled() && _HogWorld->PickItemByPosition(screenPos);
}

void WorldController::ZoomOut(Vec2 worldPos)
{
    Tween::Stop(Owner());
    if (_OrthographicSizeCurrent != _OrthographicSizeMax)
        Tween::Value(Owner(), _OrthographicSizeCurrent, _OrthographicSizeMax, {.Seconds = ZoomOutTime},
                     [this](float size) {
                         // The reach shrinks as the view grows, so the position is clamped again
                         // at each step.
                         SetSize(size);
                         SetCameraPosition(CameraPosition());
                     });
    // Measured at the final size, not the present one. There the view is as high as the picture,
    // which leaves no vertical reach and makes 0 the only possible height.
    const float reach = Reach(_OrthographicSizeMax).x;
    Tween::Value(Owner(), CameraPosition(), Vec2(std::clamp(worldPos.x, -reach, reach), 0), {.Seconds = ZoomOutTime},
                 [this](Vec2 position) { SetCameraPosition(position); });
}

void WorldController::MoveFlashlight(Vec2 worldPos)
{
    if (_Flashlight)
        Tween::Value(Owner(), Flashlight->Center(), worldPos, {.Seconds = ZoomOutTime},
                     [this](Vec2 center) { Flashlight->SetCenter(center); });
}

Vec2 WorldController::Reach(float size) const
{
    // Sizes are half heights, measured from the centre. With a maximum of 500, a picture aspect of
    // 1.6, a view aspect of 1.5 and a size of 250, the reach is 800 - 375 = 425 across and 250 up.
    // A view wider than the picture gets 0, not a negative bound.
    const Vec2 picture = Vec2(_LocationAspect, 1) * _OrthographicSizeMax;
    const Vec2 view = Vec2(CameraWorld->Viewport.Width() * Screen::Aspect(), 1) * size;
    return glm::max(picture - view, Vec2(0));
}

Insets WorldController::RoomToPan() const
{
    const Vec2 reach = Reach(_OrthographicSizeCurrent);
    const Vec2 position = CameraPosition();
    return {reach.x + position.x, reach.y - position.y, reach.x - position.x, reach.y + position.y};
}

Vec2 WorldController::SetCameraPosition(Vec2 pos)
{
    const Vec2 reach = Reach(_OrthographicSizeCurrent);
    const Vec2 clamped = glm::clamp(pos, -reach, reach);
    // Zero along an axis where the camera already stands at its limit.
    const Vec2 moved = clamped - std::exchange(CameraWorld->Owner()->Position, clamped);
    UpdateCameraEvent.Raise(clamped, _OrthographicSizeCurrent);
    return moved;
}

Vec2 WorldController::DragCamera(Vec2 screenDelta)
{
    // The camera goes against the finger, so that the picture goes with it.
    return SetCameraPosition(CameraPosition() - CameraWorld->WorldToScreen().Inverse().Direction(screenDelta));
}

void WorldController::SetSize(float size)
{
    CameraWorld->OrthographicSize = _OrthographicSizeCurrent = size;
}

void WorldController::ZoomAround(Vec2 screenPoint, float size)
{
    // Read before the size changes; the drag below then brings this point back under the finger,
    // as far as the picture's edges allow.
    const Vec2 held = CameraWorld->ScreenToWorld(screenPoint);
    SetSize(std::clamp(size, _OrthographicSizeMax * HogRules::InverseMaxZoom, _OrthographicSizeMax));
    DragCamera(screenPoint - CameraWorld->WorldToScreen(held));
}

void WorldController::Pinch()
{
    auto& [one, other] = _Pointers;
    const float now = glm::distance(one.Position, other.Position);
    const float before = glm::distance(one.Position - one.Delta, other.Position - other.Delta);
    // Each movement counts once, also while the other finger goes on moving.
    one.Delta = other.Delta = Vec2(0);
    // Spreading the fingers by 100 on a screen 1000 high multiplies the size by 0.8.
    ZoomAround((one.Position + other.Position) * 0.5f,
               _OrthographicSizeCurrent * (1 - (now - before) * 2 / Screen::Size().y));
}

WorldController::PointerData* WorldController::FindPointer(int id)
{
    // A free slot has id 0, which could be a real pointer's, so the id alone is not enough.
    const auto found =
        std::ranges::find_if(_Pointers, [id](const PointerData& each) { return each.Used && each.Id == id; });
    return found == _Pointers.end() ? nullptr : &*found;
}

void WorldController::OnPointerDown(const PointerEvent& event)
{
    if (!_HogWorld)
        return;
    // A third finger finds no free slot, and its later events are ignored.
    if (const auto free = std::ranges::find(_Pointers, false, &PointerData::Used); free != _Pointers.end())
        *free = {.Used = true, .Id = event.Id, .PressTime = Time::Now(), .Position = event.Position};
    if (!_Flashlight || IsPinching())
        return;
    // A press outside the light only brings the light there; lifting that finger does not tap.
    _FlashlightOut = !Flashlight->InRadius(event.Position, 1);
    if (_FlashlightOut)
        Flashlight->SetPosition(event.Position);
}

void WorldController::OnPointerUp(const PointerEvent& event)
{
    PointerData* pointer = FindPointer(event.Id);
    // A dragged pointer keeps its slot here, because OnEndDrag still needs it and frees it.
    if (!pointer || pointer->Drag)
        return;
    *pointer = {};
    if (!_Flashlight || !_FlashlightOut)
        Tap(event.Position);
}

// A finger is only there while it presses, but the mouse is seen to point at something first: the light goes with it
// at once.
void WorldController::OnPointerHover(const PointerEvent& event)
{
    if (_Flashlight && _HogWorld && !_Pointers[0].Used)
        Flashlight->SetPosition(event.Position);
}

void WorldController::OnDrag(const PointerEvent& event)
{
    PointerData* pointer = FindPointer(event.Id);
    if (!pointer)
        return;
    pointer->Drag = true;
    pointer->Delta = event.Position - std::exchange(pointer->Position, event.Position);
    if (IsPinching())
        Pinch();
    else if (_Flashlight)
        Flashlight->SetDeltaPosition(std::exchange(pointer->Delta, Vec2(0)));
    else
        DragCamera(std::exchange(pointer->Delta, Vec2(0)));
}

void WorldController::OnEndDrag(const PointerEvent& event)
{
    OnDrag(event);
    if (PointerData* pointer = FindPointer(event.Id))
        *pointer = {};
}

void WorldController::OnWheel(float notches)
{
    if (_HogWorld && HogRules::UseZoom)
        ZoomAround(Input::MousePosition(), _OrthographicSizeCurrent + notches * SizePerWheelNotch);
}

// The light keeps its place on the screen while the picture scrolls under it.
void WorldController::OnFrame()
{
    if (!_Flashlight || !_Pointers[0].Used || IsPinching())
        return;
    // Not under a tap, or its item would have slid away by the time the finger lifts.
    if (!_Pointers[0].Drag && Time::Now() < _Pointers[0].PressTime + LongestTap)
        return;
    const float height = Screen::Size().y;
    const Vec2 finger = _Pointers[0].Position;
    const Vec2 pull{EdgePull(finger.x, BorderRelativeSizeLR * height, _ScreenWidth, BorderRelativeSizeLR * height),
                    EdgePull(finger.y, BorderRelativeSizeBottom * height, height, BorderRelativeSizeTop * height)};
    // The light moves by what the camera really moved, so it stops with the picture at the edge. A
    // pull of 0.5 on a height of 1000 scrolls 16 pixels in a frame of 0.02 seconds.
    if (pull != Vec2(0))
        Flashlight->SetCenter(Flashlight->Center() + DragCamera(pull * EdgeScrollSpeed * height * Time::Delta()));
}
}
