// The map's way to the headquarters' rooms. Its dot says that one of them still has something to do.
#pragma once

#include "Scripts/UI/Widgets/UINotificationButton.h"

namespace Lanternfold
{
class UIOfficeButton : public Component
{
public:
    Ref<UINotificationButton> Notification;
    Event<> TutorialClickEvent;

    void Show();
    void UpdateNotification();
    void OnClick();
};
}
