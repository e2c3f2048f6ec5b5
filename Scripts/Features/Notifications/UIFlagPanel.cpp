/*
 * Runs a flag through its animation's end events: forward, a wait of ShowTime seconds, backward,
 * then the callback.
 */
#include "Scripts/Features/Notifications/UIFlagPanel.h"

namespace Lanternfold
{
void UIFlagPanel::OnCreated()
{
    Owner()->SetActive(false);
    Anim->ForwardEndedEvent.Set(this, [this] { StartRoutine(Stay()); });
    Anim->BackwardEndedEvent.Set(this, &UIFlagPanel::BackwardEndedHandler);
}

void UIFlagPanel::Show(int id, Callback<int> hidedCallback)
{
    _ID = id;
    _HidedCallback = std::move(hidedCallback);
    Owner()->SetActive(true);
    Anim->PlayForward();
}

Routine UIFlagPanel::Stay()
{
    co_await Seconds(ShowTime);
    Anim->PlayBackward();
}

void UIFlagPanel::BackwardEndedHandler()
{
    // Hiding and emptying the callback come before the call, because the call may show this flag
    // again and store a new callback.
    Owner()->SetActive(false);
    std::exchange(_HidedCallback, {})(_ID);
}
}
