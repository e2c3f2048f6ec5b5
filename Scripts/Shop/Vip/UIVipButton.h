// The map's button for the VIP subscription and its case.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UIVipButton : public Component
{
public:
    Node Anchor;

    void Setup() { Owner()->SetActive(false); }
    void UpdateTimer() {}
};
}
