#pragma once

#include "Apps/Services/Server/UserService.h"

namespace Lanternfold::Services
{
// News whose reward each player can claim once, and the lobby's fixed settings.
class LobbyService
{
public:
    LobbyService(Database& database, UserService& users, Json catalogue);

    std::vector<Endpoint> Endpoints();

private:
    Json News(const Call& call);
    Json Claim(const Call& call);
    Json AsSeenBy(const std::string& player, Json entry);

    Database& _Database;
    UserService& _Users;
    Json _Catalogue;
};
}
