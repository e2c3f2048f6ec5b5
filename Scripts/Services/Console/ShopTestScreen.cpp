/*
 * Shows the shop service's lists and the state of a player's rewarded actions. OnStarted joins the
 * provider's events to the text on the screen, and the buttons then send requests without waiting
 * for the answer.
 */
#include "Scripts/Services/Console/ShopTestScreen.h"

#include "Engine/Serialization/Serializer.h"
#include "Scripts/Services/Web/WebServicesManager.h"

namespace Lanternfold
{
void ShopTestScreen::OnStarted()
{
    WebServicesTestScreen::OnStarted();
    _ShopApiProvider = WebServicesManager::Instance->ShopService;
    ShopServiceApiProvider& api = *_ShopApiProvider;
    const auto asJson = [](const auto& record) { return ToJson(record, {.Indented = true}); };

    // IdLines needs nothing of a record but its id, so lists of different types can share it. An
    // empty list leaves just the caption.
    Display(api.ShopItemsReceivedEvent, api.ShopItemsErrorEvent, "Shop items:", IdLines);
    Display(api.OffersReceivedEvent, api.OffersErrorEvent, "Offers:", IdLines);
    Display(api.UserOffersReceivedEvent, api.UserOffersErrorEvent, "Offers for User:", IdLines);
    Display(api.RewardedActionsReceivedEvent, api.RewardedActionsErrorEvent, "Rewarded actions:", IdLines);
    // A single record is shown whole, as indented JSON, where the lists above give ids alone.
    Display(api.RewardedActionStateReceivedEvent, api.RewardedActionStateErrorEvent, "Rewarded action state:", asJson);
    Display(api.RewardedActionUsedEvent, api.UseRewardedActionErrorEvent, "Rewarded action use result:", asJson);
}

void ShopTestScreen::OnGetOffersForUser()
{
    // The last two arguments are fixed, so the player id is the only thing the tester can vary.
    if (RequirePlayerId())
        _ShopApiProvider->GetSpecialOffersForUser(PlayerId(), 1, "ru");
}

void ShopTestScreen::OnGetRewardedActionState()
{
    if (RequirePlayerAndAction())
        _ShopApiProvider->GetRewardedActionState(PlayerId(), ActionIdInput->Text());
}

void ShopTestScreen::OnUseRewardedAction()
{
    if (RequirePlayerAndAction())
        _ShopApiProvider->UseRewardedAction(PlayerId(), ActionIdInput->Text());
}
}
