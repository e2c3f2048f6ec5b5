/*
 * Sends the shop service's requests and turns the answers into records for the listeners. Items
 * and offers arrive as plain JSON arrays, while rewarded actions are wrapped in an object and need
 * their own readers. Both calls about a single action share one reader, which adds the action's
 * meta to the record.
 */
#include "Scripts/Services/Web/ShopServiceApiProvider.h"

#include "Scripts/Services/Web/WebServicesExtensions.h"

namespace Lanternfold
{
using namespace WebServicesExtensions;

namespace
{
struct UseRewardedActionRequest
{
    std::string userId;
    std::string actionId;
};
BOOST_DESCRIBE_STRUCT(UseRewardedActionRequest, (), (userId, actionId))

std::vector<RewardedActionDTO> ReadActions(const std::string& body)
{
    // The list is not the body itself but stands under the key "rewardedActions" of an object.
    return FromHashes<RewardedActionDTO>(GetEnumerable(ParseObject(body), "rewardedActions"));
}

// T needs an optional member rewardedAction that itself has a meta.
template <class T>
T ReadWithAction(const std::string& body)
{
    const Document hash = ParseObject(body);
    T record = FromHash<T>(hash);
    // The description of RewardedActionDTO leaves meta out, so it is copied by hand from the same
    // document. The check comes first because an answer without an action has no such key to look
    // into.
    if (record.rewardedAction)
        record.rewardedAction->meta = GetMeta(*hash.Find("rewardedAction"));
    return record;
}
}

void ShopServiceApiProvider::GetShopItems()
{
    Get(Address("/shop/items"), Expect(FromJsonArray<ShopItemDTO>, ShopItemsReceivedEvent, ShopItemsErrorEvent));
}

void ShopServiceApiProvider::GetSpecialOffers()
{
    Get(Address("/shop/offers"), Expect(FromJsonArray<OfferDTO>, OffersReceivedEvent, OffersErrorEvent));
}

void ShopServiceApiProvider::GetSpecialOffersForUser(const std::string& playerId, int level, const std::string& locale)
{
    Get(Address("/shop/user/{0}/offers?level={1}&locale={2}", playerId, level, locale),
        Expect(FromJsonArray<UserOfferDTO>, UserOffersReceivedEvent, UserOffersErrorEvent));
}

void ShopServiceApiProvider::GetRewardedActions()
{
    Get(Address("/shop/rewardedactions"), Expect(ReadActions, RewardedActionsReceivedEvent, RewardedActionsErrorEvent));
}

void ShopServiceApiProvider::GetRewardedActionState(const std::string& playerId, const std::string& actionId)
{
    // One path serves three operations: GET without parameters lists the actions, GET with them
    // asks for one player's state, and POST uses an action.
    Get(Address("/shop/rewardedactions?userId={0}&actionId={1}", playerId, actionId),
        Expect(ReadWithAction<RewardedActionState>, RewardedActionStateReceivedEvent, RewardedActionStateErrorEvent));
}

void ShopServiceApiProvider::UseRewardedAction(const std::string& playerId, const std::string& actionId)
{
    Post(Address("/shop/rewardedactions"), ToJson(UseRewardedActionRequest{playerId, actionId}),
         Expect(ReadWithAction<UseRewardedActionResult>, RewardedActionUsedEvent, UseRewardedActionErrorEvent));
}
}
