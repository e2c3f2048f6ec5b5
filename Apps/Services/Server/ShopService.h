#pragma once

#include "Apps/Services/Server/UserService.h"

namespace Lanternfold::Services
{
// The server-side catalogue: items, offers, and rewarded actions that each player may use a limited number of times.
class ShopService
{
public:
    ShopService(Database& database, UserService& users, Json catalogue);

    std::vector<Endpoint> Endpoints();

private:
    Json OffersFor(const Call& call);
    Json Actions(const Call& call);
    Json Use(const Call& call);
    Json ActionState(const std::string& player, const std::string& actionID);

    Database& _Database;
    UserService& _Users;
    Json _Catalogue;
};
}
