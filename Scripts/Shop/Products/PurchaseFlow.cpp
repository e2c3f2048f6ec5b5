/*
 * Carries one purchase at a time from the tap to the store's answer. Buy keeps the two callbacks,
 * blocks input and listens for the completion event. The handler stops listening, unblocks input
 * and then calls one of the callbacks, by the state it was given.
 */
#include "Scripts/Shop/Products/PurchaseFlow.h"

#include "Engine/Core/Log.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Dialogs/UIManager.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
void ShowError(StringName ok, StringName message)
{
    MessageBoxDialog::Instance->Show(Localization::Get(StringName::PurchaseError), Localization::Get(ok),
                                     Localization::Get(message));
}
}

void PurchaseFlow::Buy(const std::string& productID, Action give, Action failed)
{
    const ProductConfig* product = DataBase::MetagameConfig().GetProductConfig(productID);
    // A request during a purchase, or for an unknown product, is dropped silently and runs neither
    // callback.
    if (_InFlight || !product)
        return;
    if (!BillingManager::Instance->IsStoreLoaded())
        return ShowError(StringName::PurchaseOK, StringName::PurchaseNotInitialized);

    _InFlight = true;
    _Give = std::move(give);
    _Failed = std::move(failed);
    UIManager::Block(true);
    // Added before the store is asked, so that even an immediate answer is heard.
    BillingManager::UI_PurchaseCompletedEvent.Add(this, &PurchaseFlow::PurchaseCompletedHandler);
    BillingManager::Instance->BuyItem(std::string(product->GetPlatformID()));
}

void PurchaseFlow::PurchaseCompletedHandler(const std::string& id, PurchaseState state)
{
    if (_Options.Trace)
        Log::Info("{0}::PurchaseCompletedHandler <{1}><{2}>", _Options.Trace, id, state);
    BillingManager::UI_PurchaseCompletedEvent.Remove(this, &PurchaseFlow::PurchaseCompletedHandler);
    UIManager::Unblock();
    // Cleared before the callbacks run: SaleDialog's failure callback closes an expired sale only
    // if IsInFlight is already false.
    _InFlight = false;

    if (state != PurchaseState::Purchased)
    {
        ShowError(_Options.FailureOK, StringName::PurchaseFail);
        return _Failed();
    }
    if (_Options.JustBought)
        Profile::Data().JustBought = true;
    _Give();
}
}
