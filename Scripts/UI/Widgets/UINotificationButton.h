// The red dot that marks a button as having news.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UINotificationButton : public Component
{
public:
    Node Panel;
    // With the new state, on every Setup.
    Event<bool> NotificationChangedEvent;

    // The dot is hidden from the start, so that a screen may set it in its own creation step.
    explicit UINotificationButton(Node panel) : Panel(std::move(panel)) { Panel->SetActive(false); }

    void Setup(int notificationCount) { Setup(notificationCount > 0); }
    void Setup(bool visible)
    {
        Panel->SetActive(visible);
        NotificationChangedEvent.Raise(visible);
    }
    bool Notified() const { return Panel->IsActiveSelf(); }
};
}
