// The map's button for the miner.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UIMinerButton : public Component
{
public:
    void Setup() { Owner()->SetActive(false); }
};
}
