/*
 * Keeps an on/off state with its check mark, and clears the other toggles of the group when one
 * comes on.
 */
#include "Engine/UI/Toggle.h"

namespace Lanternfold
{
void Toggle::OnCreated()
{
    Button::OnCreated();
    if (Check)
        Check->SetActive(_On);
}

void Toggle::SetOn(bool on, bool notify)
{
    // Setting the present state again does nothing, so toggles that are already off raise no
    // event.
    if (std::exchange(_On, on) == on)
        return;
    if (Check)
        Check->SetActive(on);
    if (on && Group)
        for (const Ref<Toggle>& other : Group->GetAllBelow<Toggle>())
            if (other && other != this && other->Group == Group)
                other->SetOn(false, notify);
    if (notify)
        ChangedEvent.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent& pointer)
{
    // Within a group a click can only switch on, so the choice cannot be clicked away.
    if (IsInteractable())
        SetOn(Group || !_On);
    Button::OnPointerClick(pointer);
}
}
