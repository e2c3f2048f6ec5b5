// Sells the bigger energy bar to a player who does not have it yet.
#pragma once

#include "Scripts/UI/Widgets/AutoscaleText.h"

namespace Lanternfold
{
class UIExtendedEnergyButton : public Component
{
public:
    std::string ProductID;
    Ref<AutoscaleText> Cost;
    Callback<const std::string&> BuyEvent;

    void Show();
    void OnClick() { BuyEvent(ProductID); }
};
}
