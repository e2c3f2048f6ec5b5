// The map's button for the daily gift: an arrow when one is waiting, otherwise the time until the next.
#pragma once

#include "Engine/Text/Label.h"

namespace Lanternfold
{
class UIDailyGiftButton : public Component
{
public:
    Node Arrow;
    Ref<Label> Timer;
    // Stands in the timer's place while the gift can be taken.
    Node Ready;

    void Setup();
    void OnClick();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};
}
