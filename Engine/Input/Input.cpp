/*
 * Queues input events as closures and, once a frame, turns them into calls on the listeners of the
 * objects under the pointer. Dispatch clears the per-frame values and runs the queue in order;
 * Press, Move and Release then keep one Finger per pointer id, which remembers the objects it
 * pressed and may drag. Targets come from HitAll, and the nearest object upwards with a running
 * listener gets the call. All of it works on the one static State, which the getters read too.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/RunReset.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Walk.h"

namespace Lanternfold
{
namespace
{
// Both objects are looked up at the press; later moves and the release go to them wherever the
// pointer is by then.
struct Finger
{
    PointerEvent Last;
    Node Pressed;
    Node Dragged;
};

struct FrameInput
{
    bool Back = false;
    bool Pressed = false;
    float Wheel = 0;
    std::string Typed;
};

struct Devices
{
    std::vector<std::function<void()>> Queue;
    std::map<int, Finger> Fingers;
    FrameInput Frame;
    Vec2 Mouse{0};
    Node Hovered;
};

Devices State;
const RunReset Reset([] {
    State = {};
    Input::DragThreshold = Input::DefaultDragThreshold;
    Input::MultiTouch = true;
});

// A null object has no listeners, so callers may pass on a hit test that found nothing.
template <class Listener>
std::vector<Ref<Component>> ListenersOn(const Node& object)
{
    std::vector<Ref<Component>> listeners;
    if (object)
        for (const auto& component : object->Components())
            if (component->IsRunning() && dynamic_cast<Listener*>(component.get()))
                listeners.emplace_back(component.get());
    return listeners;
}

template <class Listener>
Node NearestWith(Node object)
{
    while (object && ListenersOn<Listener>(object).empty())
        object = object->Parent();
    return object;
}

template <class Listener, class Parameter, class Value>
void Send(Node object, void (Listener::*handler)(Parameter), const Value& value)
{
    // The list is made before the first call, so handlers may add or remove components; an entry
    // is checked again because an earlier handler may have stopped it.
    for (const Ref<Component>& component : ListenersOn<Listener>(object))
        if (component && component->IsRunning())
            Lifecycle::Guard(*component, [&] { (dynamic_cast<Listener&>(*component).*handler)(value); });
}

Node FrontAt(Vec2 screenPoint)
{
    const std::vector<Node> hits = Input::HitAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

void Hover(Vec2 point)
{
    const Node over = NearestWith<PointerListener>(FrontAt(point));
    if (over == State.Hovered)
        return;
    const PointerEvent event{.Id = Input::MouseId, .Position = point};
    Send(std::exchange(State.Hovered, over), &PointerListener::OnPointerExit, event);
    Send(over, &PointerListener::OnPointerEnter, event);
}

void Release(int id, bool mayClick)
{
    // The finger leaves the map before its handlers run. An unknown id, such as a press that
    // MultiTouch turned away, ends here.
    const auto entry = State.Fingers.extract(id);
    if (!entry)
        return;
    Finger& finger = entry.mapped();
    finger.Last.Delta = {0, 0};
    // Decided before OnPointerUp, whose handler may move or remove what lies under the pointer.
    const bool clicks = mayClick && !finger.Last.Dragging &&
                        NearestWith<PointerListener>(FrontAt(finger.Last.Position)) == finger.Pressed;
    Send(finger.Pressed, &PointerListener::OnPointerUp, finger.Last);
    if (clicks)
        Send(finger.Pressed, &PointerListener::OnPointerClick, finger.Last);
    if (finger.Last.Dragging)
        Send(finger.Dragged, &DragListener::OnEndDrag, finger.Last);
}

void Press(int id, Vec2 point)
{
    // A second press without a release ends the first one, without a click.
    Release(id, false);
    if (!Input::MultiTouch && !State.Fingers.empty())
        return;
    State.Mouse = point;
    State.Frame.Pressed = true;
    if (id == Input::MouseId)
        Hover(point);
    const Node hit = FrontAt(point);
    const Finger& finger = State.Fingers[id] = {{.Id = id, .Position = point, .PressPosition = point},
                                                NearestWith<PointerListener>(hit),
                                                NearestWith<DragListener>(hit)};
    Send(finger.Pressed, &PointerListener::OnPointerDown, finger.Last);
}

void Move(int id, Vec2 point)
{
    State.Mouse = point;
    if (id == Input::MouseId)
        Hover(point);
    const auto found = State.Fingers.find(id);
    if (found == State.Fingers.end())
    {
        if (id == Input::MouseId)
            Send(State.Hovered, &PointerListener::OnPointerHover, PointerEvent{.Id = id, .Position = point});
        return;
    }
    if (found->second.Last.Position == point)
        return;
    Finger& finger = found->second;
    PointerEvent& event = finger.Last;
    event.Delta = point - std::exchange(event.Position, point);
    // With the default of 10, a press at (0, 0) that reaches (6, 8) is still no drag, but (7, 8)
    // starts one; that same move also brings the first OnDrag.
    if (!event.Dragging && finger.Dragged && glm::distance(point, event.PressPosition) > Input::DragThreshold)
    {
        event.Dragging = true;
        // A button in a list lets go when the list starts to move.
        if (finger.Pressed != finger.Dragged)
            Send(std::exchange(finger.Pressed, nullptr), &PointerListener::OnPointerUp, event);
        Send(finger.Dragged, &DragListener::OnBeginDrag, event);
    }
    if (event.Dragging)
        Send(finger.Dragged, &DragListener::OnDrag, event);
}
}

bool Input::BackPressed()
{
    return State.Frame.Back;
}

void Input::ConsumeBack()
{
    State.Frame.Back = false;
}

float Input::Wheel()
{
    return State.Frame.Wheel;
}

const std::string& Input::Typed()
{
    return State.Frame.Typed;
}

Vec2 Input::MousePosition()
{
    return State.Mouse;
}

bool Input::PressedThisFrame()
{
    return State.Frame.Pressed;
}

std::vector<Node> Input::HitAll(Vec2 screenPoint)
{
    std::vector<Node> hits;
    const Placement view{.ToView = Camera::Main()->WorldToScreen(), .Clip = {{0, 0}, Screen::Size()}};
    WalkGraphics(*SceneManager::World(), view, Object::InterfaceLayer,
                 [&](const Graphic& graphic, const Placement& place) {
                     // The point is taken back into the graphic's own space for the shape test.
                     // Comparing with the last hit lists an object once when several of its
                     // graphics follow each other.
                     if (graphic.RaycastTarget && place.TakesInput && place.Clip.Contains(screenPoint) &&
                         graphic.Hits(place.ToView.Inverse().Point(screenPoint), place.LocalRect) &&
                         (hits.empty() || hits.back() != graphic.Owner()))
                         hits.push_back(graphic.Owner());
                 });
    // The walk meets what lies behind first, so the last hit is the one in front.
    std::ranges::reverse(hits);
    return hits;
}

Node Input::ControlAt(Vec2 screenPoint)
{
    Node object = FrontAt(screenPoint);
    while (object && ListenersOn<PointerListener>(object).empty() && ListenersOn<DragListener>(object).empty())
        object = object->Parent();
    return object;
}

void Input::FeedPress(int id, Vec2 screenPoint)
{
    State.Queue.emplace_back([=] { Press(id, screenPoint); });
}

void Input::FeedMove(int id, Vec2 screenPoint)
{
    State.Queue.emplace_back([=] { Move(id, screenPoint); });
}

void Input::FeedRelease(int id)
{
    State.Queue.emplace_back([=] { Release(id, true); });
}

void Input::FeedCancel()
{
    // Release takes the finger out of the map, also when it has no listeners, which ends the loop.
    State.Queue.emplace_back([] {
        while (!State.Fingers.empty())
            Release(State.Fingers.begin()->first, false);
    });
}

void Input::FeedWheel(float notches)
{
    State.Queue.emplace_back([=] {
        State.Frame.Wheel += notches;
        // A wheel event has no position, so it goes to where the last pointer event was.
        Send(NearestWith<WheelListener>(FrontAt(State.Mouse)), &WheelListener::OnWheel, notches);
    });
}

void Input::FeedBack()
{
    State.Queue.emplace_back([] { State.Frame.Back = true; });
}

void Input::FeedText(std::string text)
{
    State.Queue.emplace_back([text = std::move(text)] { State.Frame.Typed += text; });
}

void Input::Dispatch()
{
    // Cleared here rather than after the events, so the values hold until the next Dispatch.
    State.Frame = {};
    // The queue is taken out first: an event that a handler feeds waits for the next Dispatch and
    // does not disturb the loop.
    for (const auto& event : std::exchange(State.Queue, {}))
        event();
}
}
