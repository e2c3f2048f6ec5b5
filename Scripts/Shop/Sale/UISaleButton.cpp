/*
 * Redraws the map's sale button on each update of the sale, including the last one, which finds no
 * sale and hides it.
 */
#include "Scripts/Shop/Sale/UISaleButton.h"

#include "Scripts/App/Utils.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
void UISaleButton::OnEnabled()
{
    Profile::SaleData().UpdatedEvent.Add(this, &UISaleButton::Show);
}

void UISaleButton::OnDisabled()
{
    if (Profile::Exists())
        Profile::SaleData().UpdatedEvent.RemoveAllOf(this);
}

void UISaleButton::Show()
{
    Owner()->SetActive(Profile::SaleData().HasSale());
    Caption->SetText(Utils::TimeToStringClever(Profile::SaleData().Timer));
}
}
