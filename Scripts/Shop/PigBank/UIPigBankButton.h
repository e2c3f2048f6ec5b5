// The map's button for the pig bank.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UIPigBankButton : public Component
{
public:
    void Setup() { Owner()->SetActive(false); }
};
}
