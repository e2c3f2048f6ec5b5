// The map's reputation bar.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UIReputationButton : public Component
{
public:
    Node Anchor;

    void Show() { Owner()->SetActive(false); }
};
}
