/*
 * Answers shop requests from a catalogue held in memory, while the database keeps one row for each
 * accepted use of a rewarded action. Endpoints binds the handlers to this object, so it must
 * outlive the endpoints it hands out. Use and Actions share ActionState, which checks the player
 * and joins the catalogue entry with the number of uses so far.
 */
#include "Apps/Services/Server/ShopService.h"

#include "Apps/Services/Server/Catalogue.h"

namespace Lanternfold::Services
{
ShopService::ShopService(Database& database, UserService& users, Json catalogue)
    : _Database(database), _Users(users), _Catalogue(std::move(catalogue))
{
    _Database.Run("CREATE TABLE IF NOT EXISTS actionUses (player TEXT NOT NULL, action TEXT NOT NULL)");
}

std::vector<Endpoint> ShopService::Endpoints()
{
    return {
        Fixed("/shop/items", _Catalogue.at("Items")),
        Fixed("/shop/offers", _Catalogue.at("Offers")),
        {Method::Get, "/shop/user/{player}/offers", std::bind_front(&ShopService::OffersFor, this)},
        {Method::Get, "/shop/rewardedactions", std::bind_front(&ShopService::Actions, this)},
        {Method::Post, "/shop/rewardedactions", std::bind_front(&ShopService::Use, this)},
    };
}

// An offer is open from its "minLevel" on, until the next midnight.
Json ShopService::OffersFor(const Call& call)
{
    using namespace std::chrono;
    _Users.Require(call.PlayerID);
    const std::int64_t level = call.NumberParameter("level");
    // The next midnight in UTC. At exactly midnight it is a full day away, so an offer never
    // expires at the moment it is handed out.
    const sys_seconds midnight = floor<days>(call.Now) + days(1);
    Json offers = Json::array();
    for (const Json& offer : _Catalogue.at("Offers"))
        if (offer.at("meta").value("minLevel", 0) <= level)
            offers.push_back({{"id", offer.at("id")}, {"expires", midnight.time_since_epoch().count()}});
    return offers;
}

Json ShopService::Actions(const Call& call)
{
    if (call.Query.contains("actionId"))
        return ActionState(call.Parameter("userId"), call.Parameter("actionId"));
    return {{"rewardedActions", _Catalogue.at("RewardedActions")}};
}

Json ShopService::Use(const Call& call)
{
    const std::string player = call.RequiredText("userId");
    const std::string action = call.RequiredText("actionId");
    const Json before = ActionState(player, action);
    // With a maxRepeat of 3, counts 0, 1 and 2 pass; the fourth request stores nothing and answers
    // success false.
    const bool allowed = before["usedCount"] < before["rewardedAction"].at("maxRepeat");
    if (allowed)
        _Database.Run("INSERT INTO actionUses VALUES (?, ?)", {player, action});
    Json answer = {{"success", allowed}};
    // The state is read again so that usedCount includes the row just added.
    answer.update(ActionState(player, action));
    return answer;
}

Json ShopService::ActionState(const std::string& player, const std::string& actionID)
{
    _Users.Require(player);
    Json state = {{"rewardedAction", FindEntry(_Catalogue.at("RewardedActions"), actionID, "action")}};
    // A count without grouping yields one row even when nothing matches, so a first-time player
    // gets 0 and the result can be dereferenced.
    state.update(*_Database.First("SELECT count(*) AS usedCount FROM actionUses WHERE player = ? AND action = ?",
                                  {player, actionID}));
    return state;
}
}
