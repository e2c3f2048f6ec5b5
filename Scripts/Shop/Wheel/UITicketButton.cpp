/*
 * Writes one pack's ticket count and price on its button; an Index outside the config's list
 * throws.
 */
#include "Scripts/Shop/Wheel/UITicketButton.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void UITicketButton::Show()
{
    const TicketShopConfig& pack = DataBase::MetagameConfig().TicketShopConfigs.at(Index);
    Count->SetText(Localization::Get(StringName::ResourceCount, pack.Count));
    Cost->SetText(pack.GetPrice());
}
}
