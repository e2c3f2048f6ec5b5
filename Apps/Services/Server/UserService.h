#pragma once

#include "Apps/Services/Server/Endpoint.h"

namespace Lanternfold::Services
{
// Player accounts and their cloud copies. An account belongs to at most one sign-in token, of which only a digest is
// kept. The tokens of the desktop's local accounts also give a new player that account's name and picture.
class UserService
{
public:
    UserService(Database& database, Json localAccounts, std::string baseUri);

    std::vector<Endpoint> Endpoints();

    // The player's public record; refuses an unknown id.
    Json Describe(const std::string& id);
    void Require(const std::string& id);

private:
    Json Authenticate(const Call& call);
    Json Bind(const Call& call);
    Json Unbind(const Call& call);
    Json Edit(const Call& call);
    Json SaveProgress(const Call& call);
    Json LoadProgress(const Call& call);
    Json Referral(const Call& call);
    Json SetFlag(const Call& call, std::string_view sql, const std::string& name);

    Json Row(const std::string& id);
    std::string Create(const std::string& referralKey);
    std::optional<std::string> FindOwner(const Call& call);
    void Attach(const std::string& id, const Call& call);

    Database& _Database;
    Json _LocalAccounts;
    std::string _BaseUri;
};
}
