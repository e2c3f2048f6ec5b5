/*
 * Keeps scores in one table, where each posted score is tried against three rows: the player's
 * day, week and month. Period turns the current time into the number that names each row's period,
 * and Top computes the same number to read them back. Nothing is reset when a period ends: the
 * number changes, and older rows no longer match.
 */
#include "Apps/Services/Server/StatisticService.h"

#include "Apps/Services/Server/Catalogue.h"

#include <algorithm>

namespace Lanternfold::Services
{
namespace
{
constexpr std::int64_t LongestList = 1000;

// The number of the day, week or month in which a moment lies.
std::int64_t Period(std::string_view range, std::chrono::system_clock::time_point now)
{
    using namespace std::chrono;
    // Each period is named by its first day, counted in days from 1970-01-01 in UTC.
    const sys_days today = floor<days>(now);
    if (range == "DAY")
        return today.time_since_epoch().count();
    // The difference of two weekdays runs from 0 to 6, so a Sunday goes back six days to its
    // Monday and a Monday stays where it is.
    if (range == "WEEK")
        return (today - (weekday(today) - Monday)).time_since_epoch().count();
    // On the 15th this takes off 14 days, which gives the first of the month.
    if (range == "MONTH")
        return (today - (year_month_day(today).day() - day(1))).time_since_epoch().count();
    throw Refusal::BadRequest("range must be DAY, WEEK or MONTH");
}
}

StatisticService::StatisticService(Database& database, UserService& users, Json metrics)
    : _Database(database), _Users(users), _Metrics(std::move(metrics))
{
    // The UNIQUE key allows a player one row per metric, span and period, and REPLACE in Post
    // relies on it. A replaced row gets a new, higher arrival, so an improved score ranks behind
    // equal scores that were there before.
    _Database.Run(R"(CREATE TABLE IF NOT EXISTS scores (
        arrival INTEGER PRIMARY KEY AUTOINCREMENT, metric TEXT NOT NULL, span TEXT NOT NULL, period INTEGER NOT NULL,
        player TEXT NOT NULL, region TEXT NOT NULL, score INTEGER NOT NULL, UNIQUE (metric, span, period, player)))");
}

std::vector<Endpoint> StatisticService::Endpoints()
{
    const auto removeAll = [this](const Call&) {
        _Database.Run("DELETE FROM scores");
        return Json::object();
    };
    return {
        Fixed("/statistic/leaderboard/metrics", _Metrics),
        {Method::Get, "/statistic/leaderboard", std::bind_front(&StatisticService::Top, this)},
        {Method::Post, "/statistic/leaderboard", std::bind_front(&StatisticService::Post, this)},
        {Method::Delete, "/statistic/leaderboard", std::bind_front(&StatisticService::Remove, this)},
        {Method::Delete, "/statistic/leaderboard/all", removeAll},
    };
}

Json StatisticService::Top(const Call& call)
{
    const std::string metric = FindEntry(_Metrics, call.Parameter("id"), "metric")["id"];
    const std::string range = call.Parameter("range");
    const std::string player = call.Parameter("playerId");
    // A request for 5000 rows gets at most 1000, and a negative one gets an empty list, though the
    // player's own score is still looked up.
    const std::int64_t count = std::clamp<std::int64_t>(call.NumberParameter("top"), 0, LongestList);

    // Places count from 0, so -1 can stand for a player without a score in this list.
    Json answer = {{"top", Json::array()}, {"currentUserScore", 0}, {"currentUserPlace", -1}};
    // Places are numbered inside, before the outer filter, so the player's place is the true one
    // even beyond the list. With a count of 10 and the player at place 57, eleven rows come back,
    // and the last fills only the two currentUser fields.
    for (const Json& row :
         _Database.Run(R"(SELECT * FROM (
            SELECT player, score, row_number() OVER (ORDER BY score DESC, arrival) - 1 AS place FROM scores
            WHERE metric = ?1 AND span = ?2 AND period = ?3 AND ?4 IN ('', region))
        WHERE place < ?5 OR player = ?6 ORDER BY place)",
                       {metric, range, Period(range, call.Now), call.Parameter("region"), count, player}))
    {
        if (row["place"] < count)
            answer["top"].push_back({{"user", _Users.Describe(row["player"])}, {"score", row["score"]}});
        if (row["player"] == player)
        {
            answer["currentUserScore"] = row["score"];
            answer["currentUserPlace"] = row["place"];
        }
    }
    return answer;
}

Json StatisticService::Post(const Call& call)
{
    const std::string metric = FindEntry(_Metrics, call.RequiredText("id"), "metric")["id"];
    const std::string player = call.RequiredText("playerId");
    _Users.Require(player);
    // A row is written only when no equal or better one exists. With 500 stored, posting 400 or
    // 500 changes nothing and keeps the earlier arrival, while 600 replaces the row. The three
    // spans are judged apart, so a score can be the day's best without touching the month's.
    for (const char* range : {"DAY", "WEEK", "MONTH"})
        _Database.Run(R"(REPLACE INTO scores (metric, span, period, player, region, score) SELECT ?1, ?2, ?3, ?4, ?5, ?6
            WHERE NOT EXISTS (SELECT 1 FROM scores
                WHERE metric = ?1 AND span = ?2 AND period = ?3 AND player = ?4 AND score >= ?6))",
                      {metric, range, Period(range, call.Now), player, call.Text("region"), call.Number("score")});
    return Json::object();
}

Json StatisticService::Remove(const Call& call)
{
    // Clears the metric in every span, past periods included.
    _Database.Run("DELETE FROM scores WHERE metric = ? AND player = ?",
                  {call.Parameter("id"), call.Parameter("playerId")});
    return Json::object();
}
}
