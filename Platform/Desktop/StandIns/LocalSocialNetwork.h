// The desktop's social network: a local sign-in, with the app events going to the analytics file.
#pragma once

#include "Platform/Desktop/StandIns/LocalSignIn.h"
#include "Platform/SocialNetwork.h"

namespace Lanternfold
{
class LocalSocialNetwork : public SocialNetwork, public Referable
{
public:
    void Initialize(Action done) override;
    bool IsInitialized() const override { return _Initialized; }

    void Login(const std::vector<std::string>& permissions, Action answered) override;
    void Logout() override { _SignIn.SignOut(); }
    // The choice may come from an earlier run, so a player can count as logged in once Initialize
    // has finished, without any Login. Until then the answer is false, whatever is stored.
    bool IsLoggedIn() const override { return _Initialized && _SignIn.Account(); }
    std::string Token() const override { return _Initialized ? _SignIn.Token() : ""; }

    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum, const AnalyticsValues& values) override;

private:
    // The name is part of the settings key, "StandIns.SocialNetwork.Account"; changing it would
    // forget the stored choice.
    LocalSignIn _SignIn{"SocialNetwork"};
    bool _Initialized = false;
};
}
