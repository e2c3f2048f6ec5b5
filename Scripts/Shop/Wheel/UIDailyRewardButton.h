// The map's button for the wheel of fortune: silver while the day's free spin is there, then gold.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UIDailyRewardButton : public Component
{
public:
    Node Arrow;
    Node Silver;
    Node Gold;

    // This is also where a new day brings the free spin back. The tutorial gets one whatever the time.
    void Setup(bool tutorial);
};
}
