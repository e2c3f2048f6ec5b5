// The developer console's screen for the shop service.
#pragma once

#include "Scripts/Services/Console/WebServicesTestScreen.h"
#include "Scripts/Services/Web/ShopServiceApiProvider.h"

namespace Lanternfold
{
// The lists are asked for without a check; the requests about one player go through
// RequirePlayerId first.
class ShopTestScreen : public WebServicesTestScreen
{
public:
    Ref<InputField> ActionIdInput;

    void OnGetShopItems() { _ShopApiProvider->GetShopItems(); }
    void OnGetSpecialOffers() { _ShopApiProvider->GetSpecialOffers(); }
    void OnGetOffersForUser();
    void OnGetRewardedActions() { _ShopApiProvider->GetRewardedActions(); }
    void OnGetRewardedActionState();
    void OnUseRewardedAction();

protected:
    void OnStarted() override;

private:
    // The player id is checked first, so with both fields empty only its message appears.
    bool RequirePlayerAndAction() { return RequirePlayerId() && Require(ActionIdInput, "Action Id is required"); }

    // Null until OnStarted has run, and dereferenced by the buttons.
    Ref<ShopServiceApiProvider> _ShopApiProvider;
};
}
