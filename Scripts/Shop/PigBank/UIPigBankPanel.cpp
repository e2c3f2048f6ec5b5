/*
 * Opens the bubble at the given point and then writes its hint, which names the configured
 * capacity of the bank.
 */
#include "Scripts/Shop/PigBank/UIPigBankPanel.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void UIPigBankPanel::Show(Vec2 worldPosition)
{
    ShowAt(worldPosition);
    Caption->SetText(
        Localization::Get(StringName::PiggyBankHint, DataBase::MetagameConfig().PigBankConfig.MaxDiamonds));
}
}
