// The client of the shop service: a catalogue of items, offers and rewarded actions. The game's own shop works from
// its configuration; only the developer console asks here.
#pragma once

#include "Engine/Serialization/Fields.h"
#include "Scripts/Services/Web/ApiProviderBase.h"

#include <map>

namespace Lanternfold
{
struct ShopItemDTO
{
    std::string id;
    std::string resource;
    int amount = 0;
    int bonusAmount = 0;
    int priceGems = 0;
    int priceCoins = 0;
    // Real money as a float, fit for display; the prices in gems and coins are whole numbers.
    float priceUsd = 0;
    bool consumable = false;
    std::string title;
    std::string description;
    std::map<std::string, std::string> meta;
};
// The order here is free, but the names must match the JSON keys. The member meta is not listed,
// so filling a record from this description leaves it empty.
BOOST_DESCRIBE_STRUCT(ShopItemDTO, (),
                      (id, resource, amount, bonusAmount, priceGems, priceCoins, priceUsd, consumable, title,
                       description))

struct OfferDTO
{
    std::string id;
    std::string productId;
    int gems = 0;
    int coins = 0;
    std::string extraProductType;
    // Both times stay text as received; nothing here parses or compares them.
    std::string startTime;
    std::string endTime;
    int extraProductAmount = 0;
    std::string extraPowerUpType;
    int extraPowerUpAmount = 0;
    // A number here, although ShopItemDTO has a bool under the same name, so the two cannot be
    // read alike.
    int consumable = 0;
    std::map<std::string, std::string> meta;
};
BOOST_DESCRIBE_STRUCT(OfferDTO, (),
                      (id, productId, gems, coins, extraProductType, startTime, endTime, extraProductAmount,
                       extraPowerUpType, extraPowerUpAmount, consumable))

struct UserOfferDTO
{
    std::string id;
    std::int64_t expires = 0;
};
BOOST_DESCRIBE_STRUCT(UserOfferDTO, (), (id, expires))

struct RewardedActionDTO
{
    std::string id;
    int gems = 0;
    int coins = 0;
    std::string productType;
    // Text, unlike the numeric extraProductAmount of OfferDTO; whoever calculates with it has to
    // convert it first.
    std::string productAmount;
    int maxRepeat = 0;
    // Filled separately by ReadWithAction when an answer concerns a single action.
    std::map<std::string, std::string> meta;
};
BOOST_DESCRIBE_STRUCT(RewardedActionDTO, (), (id, gems, coins, productType, productAmount, maxRepeat))

struct RewardedActionState
{
    // Empty when the answer names no action, so check it before use.
    std::optional<RewardedActionDTO> rewardedAction;
    std::int64_t usedCount = 0;
};
BOOST_DESCRIBE_STRUCT(RewardedActionState, (), (rewardedAction, usedCount))

struct UseRewardedActionResult
{
    // RewardedActionUsedEvent is raised for any readable answer with status 200, whatever this
    // field says. A listener has to check it before giving a reward.
    bool success = false;
    std::optional<RewardedActionDTO> rewardedAction;
    std::int64_t usedCount = 0;
};
BOOST_DESCRIBE_STRUCT(UseRewardedActionResult, (), (success, rewardedAction, usedCount))

class ShopServiceApiProvider : public ApiProviderBase
{
public:
    Event<const std::vector<ShopItemDTO>&> ShopItemsReceivedEvent;
    ErrorEvent ShopItemsErrorEvent;
    Event<const std::vector<OfferDTO>&> OffersReceivedEvent;
    ErrorEvent OffersErrorEvent;
    Event<const std::vector<UserOfferDTO>&> UserOffersReceivedEvent;
    ErrorEvent UserOffersErrorEvent;
    Event<const std::vector<RewardedActionDTO>&> RewardedActionsReceivedEvent;
    ErrorEvent RewardedActionsErrorEvent;
    // The state names no player, so a listener that asks about two players cannot tell their
    // answers apart by the record.
    Event<const RewardedActionState&> RewardedActionStateReceivedEvent;
    ErrorEvent RewardedActionStateErrorEvent;
    // Its counterpart for failures is UseRewardedActionErrorEvent, while
    // RewardedActionStateErrorEvent belongs to the state query.
    Event<const UseRewardedActionResult&> RewardedActionUsedEvent;
    ErrorEvent UseRewardedActionErrorEvent;

    // Makes the base class read "Services.Shop.BaseUri" and "Services.Shop.ApiKey".
    ShopServiceApiProvider() : ApiProviderBase("Shop") {}

    void GetShopItems();
    void GetSpecialOffers();
    // Answers with UserOfferDTO records through its own pair of events, so a listener to
    // OffersReceivedEvent does not hear it.
    void GetSpecialOffersForUser(const std::string& playerId, int level, const std::string& locale);
    void GetRewardedActions();
    void GetRewardedActionState(const std::string& playerId, const std::string& actionId);
    void UseRewardedAction(const std::string& playerId, const std::string& actionId);
};
}
