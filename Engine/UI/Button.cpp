/*
 * Keeps three flags, interactable, pressed and hovered, and turns them into a look and a click
 * event. Pointer calls and SetInteractable change the flags, and each change ends in RefreshLook,
 * which works the look out afresh from all three.
 */
#include "Engine/UI/Button.h"

#include "Engine/Animation/Tween.h"

namespace Lanternfold
{
void EnsureRaycastTarget(Node object)
{
    for (const auto& component : object->Components())
        if (const Graphic* graphic = component->AsGraphic(); graphic && graphic->RaycastTarget)
            return;
    object->Add<EmptyGraphics>();
}

void Button::OnCreated()
{
    EnsureRaycastTarget(Owner());
    RefreshLook();
}

void Button::OnDisabled()
{
    // Cleared first, because SetPressed redraws the look from it.
    _Hovered = false;
    SetPressed(false);
}

void Button::SetInteractable(bool interactable)
{
    _Interactable = interactable;
    // Disabling in mid-press releases the button. The call is made even when nothing was pressed,
    // for the refresh at its end.
    SetPressed(_Pressed && interactable);
}

void Button::SetPressed(bool pressed)
{
    // Only a real change starts a tween, and the running one is stopped so that two do not pull at
    // the same scale.
    if (std::exchange(_Pressed, pressed) != pressed && Squeezed)
    {
        Tween::Stop(Squeezed);
        Tween::Scale(Squeezed, Vec2(pressed ? PressedScale : 1), {.Seconds = 0.08f, .Shape = Ease::OutQuad});
    }
    RefreshLook();
}

void Button::RefreshLook()
{
    if (!Target)
        return;
    // Disabled outranks pressed, and pressed outranks hovered.
    Target->StatePicture = !_Interactable ? Sprites.Disabled
                           : _Pressed     ? Sprites.Pressed
                           : _Hovered     ? Sprites.Highlighted
                                          : Sprite();
    // A state that has a sprite of its own needs no tint.
    Target->StateTint = Target->StatePicture ? Color::White
                        : !_Interactable     ? DisabledTint
                        : _Pressed           ? PressedTint
                                             : Color::White;
}

void Button::OnPointerDown(const PointerEvent&)
{
    SetPressed(_Interactable);
}

void Button::OnPointerUp(const PointerEvent&)
{
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (_Interactable)
        ClickedEvent.Raise();
}

void Button::OnPointerEnter(const PointerEvent&)
{
    _Hovered = true;
    RefreshLook();
}

void Button::OnPointerExit(const PointerEvent&)
{
    _Hovered = false;
    RefreshLook();
}
}
