/*
 * Hides the button if the profile has either the energy subscription or the bigger bar; without a
 * matching product the price text stays as it was.
 */
#include "Scripts/Shop/Energy/UIExtendedEnergyButton.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
void UIExtendedEnergyButton::Show()
{
    Owner()->SetActive(!Profile::Data().EnergySubscription && !Profile::Data().ExtendedEnergyBar);
    if (const ProductConfig* product = DataBase::MetagameConfig().GetProductConfig(ProductID))
        Cost->SetText(product->GetPrice());
}
}
