// The running sale on the map, with the time it has left.
#pragma once

#include "Engine/Text/Label.h"

namespace Lanternfold
{
class UISaleButton : public Component
{
public:
    Ref<Label> Caption;

    // Hides it when there is no sale.
    void Show();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
}
