// The map's button for the running sale.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UISaleButton : public Component
{
public:
    void Show() { Owner()->SetActive(false); }
};
}
