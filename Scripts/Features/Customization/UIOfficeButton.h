// The map's way to the headquarters' rooms.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UIOfficeButton : public Component
{
public:
    void Show() { Owner()->SetActive(false); }
    void UpdateNotification() {}
};
}
