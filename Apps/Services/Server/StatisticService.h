#pragma once

#include "Apps/Services/Server/UserService.h"

namespace Lanternfold::Services
{
// The leaderboards: each player's best score of the current day, week (from Monday) and month, in UTC.
// Of two equal scores the earlier one ranks first. An empty region asks for all regions together.
class StatisticService
{
public:
    StatisticService(Database& database, UserService& users, Json metrics);

    std::vector<Endpoint> Endpoints();

private:
    Json Top(const Call& call);
    Json Post(const Call& call);
    Json Remove(const Call& call);

    Database& _Database;
    UserService& _Users;
    Json _Metrics;
};
}
