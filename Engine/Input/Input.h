// Fingers, the back key, the wheel and typing. The window or the driver feeds events in; they are handed out at the
// start of the next frame.
#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class Input
{
public:
    static constexpr int MouseId = 0;
    static constexpr float DefaultDragThreshold = 10;

    // In pixels. These two return to their defaults with each scene.
    static inline float DragThreshold = DefaultDragThreshold;
    static inline bool MultiTouch = true;

    // True in the one frame in which the key went down.
    static bool BackPressed();
    // For what lies in front of the game, such as a system alert: nothing behind it sees this press.
    static void ConsumeBack();
    // This frame's wheel movement and typing; '\b' is backspace and '\n' is enter.
    static float Wheel();
    static const std::string& Typed();
    // Where the last pointer event was, in screen pixels.
    static Vec2 MousePosition();
    // Whether a pointer went down in this frame, whatever it hit.
    static bool PressedThisFrame();

    // The raycast targets under a screen point, front first.
    static std::vector<Node> HitAll(Vec2 screenPoint);
    // The object whose pointer or drag listener a press there would reach.
    static Node ControlAt(Vec2 screenPoint);

    static void FeedPress(int id, Vec2 screenPoint);
    static void FeedMove(int id, Vec2 screenPoint);
    static void FeedRelease(int id);
    // Focus is lost: every pointer is released, without a click.
    static void FeedCancel();
    static void FeedWheel(float notches);
    static void FeedBack();
    static void FeedText(std::string text);

private:
    friend class Application;

    static void Dispatch();
};

// A canvas's hit test as a switch: while it is disabled nothing below its object can be hit.
class Raycaster : public Component
{
protected:
    void OnEnabled() override { Owner()->TakesInput = true; }
    void OnDisabled() override { Owner()->TakesInput = false; }
};
}
