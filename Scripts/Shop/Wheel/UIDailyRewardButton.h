// The map's button for the wheel of fortune.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UIDailyRewardButton : public Component
{
public:
    void Setup(bool) { Owner()->SetActive(false); }
};
}
