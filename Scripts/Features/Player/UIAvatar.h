// One portrait to choose from, lit while it is the chosen one.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UIAvatar : public Component
{
public:
    Node Shine;

    void Setup(bool selected) { Shine->SetActive(selected); }
};
}
