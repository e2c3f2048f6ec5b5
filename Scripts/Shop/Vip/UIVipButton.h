// The VIP club on the map. For a member it shows the time to the next case, or that one is ready.
#pragma once

#include "Engine/Text/Label.h"

namespace Lanternfold
{
class UIVipButton : public Component
{
public:
    Node Arrow;
    Ref<Label> Timer;
    // Where the tooltip points.
    Node Anchor;

    void Setup();
    void UpdateTimer();
};
}
