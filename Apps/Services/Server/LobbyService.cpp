/*
 * Serves the lobby's news and settings out of the catalogue, with the claims of each player kept
 * in the database. News lists the entries open to a level, Claim records one claim, and both pass
 * entries through AsSeenBy, which adds the player's own state to them.
 */
#include "Apps/Services/Server/LobbyService.h"

#include "Apps/Services/Server/Catalogue.h"

namespace Lanternfold::Services
{
LobbyService::LobbyService(Database& database, UserService& users, Json catalogue)
    : _Database(database), _Users(users), _Catalogue(std::move(catalogue))
{
    // The primary key over both columns is what makes a second claim of the same news by the same
    // player a conflict.
    _Database.Run("CREATE TABLE IF NOT EXISTS claimedNews (player TEXT NOT NULL, news TEXT NOT NULL, PRIMARY KEY "
                  "(player, news))");
}

std::vector<Endpoint> LobbyService::Endpoints()
{
    // The bound handlers hold a plain pointer to this service, so it must outlive the endpoints.
    return {
        {Method::Get, "/lobby/user/{player}/news", std::bind_front(&LobbyService::News, this)},
        {Method::Post, "/lobby/user/{player}/news", std::bind_front(&LobbyService::Claim, this)},
        Fixed("/lobby/initial_user_values", _Catalogue.at("InitialUserValues")),
        Fixed("/lobby/rewarded_video", _Catalogue.at("RewardedVideo")),
        Fixed("/lobby/available_features", {{"availableFeatures", _Catalogue.at("AvailableFeatures")}}),
    };
}

Json LobbyService::News(const Call& call)
{
    _Users.Require(call.PlayerID);
    const std::int64_t level = call.NumberParameter("level");
    Json news = Json::array();
    // An entry without minLevel counts as 0 and so is open from level 0 on.
    for (const Json& entry : _Catalogue.at("News"))
        if (entry.at("meta").value("minLevel", 0) <= level)
            news.push_back(AsSeenBy(call.PlayerID, entry));
    return news;
}

Json LobbyService::Claim(const Call& call)
{
    _Users.Require(call.PlayerID);
    const Json& entry = FindEntry(_Catalogue.at("News"), call.RequiredText("newsId"), "news entry");
    // On a conflict the insert is ignored and RETURNING yields no row, so one statement both tests
    // and records the claim.
    if (!_Database.First("INSERT OR IGNORE INTO claimedNews VALUES (?, ?) RETURNING news",
                         {call.PlayerID, entry.at("id")}))
        throw Refusal(409, "ALREADY_CLAIMED", "This reward has been claimed already");
    return AsSeenBy(call.PlayerID, entry);
}

// The entry is taken by value, so the mark for one player does not end up in the shared catalogue.
Json LobbyService::AsSeenBy(const std::string& player, Json entry)
{
    const bool claimed =
        _Database.First("SELECT 1 FROM claimedNews WHERE player = ? AND news = ?", {player, entry.at("id")})
            .has_value();
    entry["displayed"] = claimed;
    return entry;
}
}
