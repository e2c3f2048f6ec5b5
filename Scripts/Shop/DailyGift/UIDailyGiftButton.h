// The map's button for the daily gift.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UIDailyGiftButton : public Component
{
public:
    void Setup() { Owner()->SetActive(false); }
};
}
