/*
 * Refreshes the food, cake and bigger-bar buttons when opened, and runs the purchases of the last
 * two. Both raise BuyEvent with their product ID; BuyHandler remembers it and starts the purchase,
 * and Give, passed as the callback, reads it back to tell which to hand out.
 */
#include "Scripts/Shop/Energy/EnergyPanel.h"

#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Energy/UICakeButton.h"
#include "Scripts/Shop/Energy/UIExtendedEnergyButton.h"
#include "Scripts/Shop/Energy/UIFoodButton.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void EnergyPanel::OnCreated()
{
    BasePanel::OnCreated();
    CakeButton->BuyEvent = ExtendedEnergyButton->BuyEvent = {this, &EnergyPanel::BuyHandler};
}

void EnergyPanel::Show()
{
    BasePanel::Show();
    for (const Ref<UIFoodButton>& button : FoodButtons)
        button->Show();
    CakeButton->Show();
    ExtendedEnergyButton->Show();
    // Removed first, so that showing an open panel again leaves a single subscription.
    Profile::SubscriptionEnergyEvent.RemoveAllOf(this);
    Profile::SubscriptionEnergyEvent.Add(this, [this](bool) { ExtendedEnergyButton->Show(); });
}

void EnergyPanel::Hide()
{
    Profile::SubscriptionEnergyEvent.RemoveAllOf(this);
    BasePanel::Hide();
}

void EnergyPanel::CloseDialog()
{
    Sound::Play(SoundName::Click);
    if (GameAPI::Instance)
        TopDialog::Instance->HidePanel(TopDialog::PanelType::Energy);
    else
        TopDialog::Instance->Hide();
}

void EnergyPanel::BuyHandler(const std::string& productID)
{
    Sound::Play(SoundName::Click);
    _ProductID = productID;
    _Purchase.Buy(productID, {this, &EnergyPanel::Give});
}

void EnergyPanel::Give()
{
    Profile::SaleData().MadeAnyPurchase = true;
    // Give gets no argument, so _ProductID must be set before Buy; whatever is not the cake counts
    // as the bigger bar.
    if (_ProductID == CakeButton->ProductID)
    {
        ++Profile::Data().CakesCount;
        CakeButton->Show();
    }
    else
        Profile::SetExtendedEnergyBar(true);
}
}
