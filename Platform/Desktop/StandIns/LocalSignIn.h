// Signing in on the desktop: a choice among the accounts of Content/Config/LocalAccounts.json, which are the same on
// every machine. The choice is remembered until the player signs out. The deployment setting "StandIns.SignIn" makes
// it fail: "refuse" turns every account down, and "no-token" signs in without a token.
#pragma once

#include "Engine/Core/Callback.h"

#include <optional>
#include <string>

namespace Lanternfold
{
struct LocalAccount
{
    std::string ID;
    std::string Name;
    std::string Picture;
};

class LocalSignIn : public Referable
{
public:
    // Each network remembers its own choice.
    explicit LocalSignIn(const std::string& network) : _Key("StandIns." + network + ".Account") {}

    // Answers in a later frame, with the reason for a failure or with an empty text.
    void Ask(Callback<const std::string&> answered);
    void SignOut();

    std::optional<LocalAccount> Account() const;
    std::string Token() const;

private:
    std::string _Key;
};
}
