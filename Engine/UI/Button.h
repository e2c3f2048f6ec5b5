// A control that is tapped. It takes taps on its whole rectangle and shows its state on the Target image, by tint, by
// sprite and by a small squeeze.
#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Render/Image.h"

namespace Lanternfold
{
// An empty sprite leaves the image's own.
struct SpriteState
{
    Sprite Highlighted;
    Sprite Pressed;
    Sprite Disabled;
};

class Button : public Component, public PointerListener
{
public:
    Event<> ClickedEvent;
    Ref<Image> Target;
    SpriteState Sprites;
    Color PressedTint{0.82f, 0.82f, 0.82f};
    Color DisabledTint{0.6f, 0.6f, 0.6f};
    // What shrinks while pressed. Make it a child, so that the area that takes the tap stays as it is.
    Node Squeezed;
    float PressedScale = 0.95f;

    template <class... Parts>
    Ref<Button> OnClick(Parts&&... parts)
    {
        ClickedEvent.Add(std::forward<Parts>(parts)...);
        return this;
    }

    // A button that is not interactable still stops the pointer.
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return _Interactable; }
    // After changing Sprites or the tints.
    void RefreshLook();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    bool AcceptsTaps() const override { return _Interactable; }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void SetPressed(bool pressed);

    bool _Interactable = true;
    bool _Pressed = false;
    bool _Hovered = false;
};

// Gives the object an invisible raycast target unless one of its graphics is one already.
void EnsureRaycastTarget(Node object);
}
