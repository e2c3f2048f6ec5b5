// One pack in the ticket shop: how many tickets, for what price, and what comes with them.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/UI/Widgets/AutoscaleText.h"

namespace Lanternfold
{
class UITicketButton : public Component
{
public:
    // Into TicketShopConfigs.
    std::size_t Index = 0;
    Ref<Label> Count;
    Ref<AutoscaleText> Cost;

    void Show();
};
}
