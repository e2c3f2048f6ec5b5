/*
 * Passes login, token and app events to the platform's social network, and reports the end of
 * initialization and of a login through static events.
 */
#include "Scripts/Services/Social/FacebookManager.h"

#include "Platform/SocialNetwork.h"

namespace Lanternfold
{
void FacebookManager::Initialize()
{
    SocialNetwork::Current().Initialize({this, [] {
                                             SocialNetwork::Current().ActivateApp();
                                             OnInitialized.Raise();
                                         }});
}

void FacebookManager::Login()
{
    // The state is read when the answer runs, so the same action serves a finished login and an
    // immediate reply.
    const Action answer(this, [this] { OnLogined.Raise(IsLoggedIn()); });
    if (SocialNetwork::Current().IsInitialized() && !IsLoggedIn())
        SocialNetwork::Current().Login({"public_profile"}, answer);
    else
        answer();
}

void FacebookManager::Logout()
{
    SocialNetwork::Current().Logout();
}

bool FacebookManager::IsLoggedIn() const
{
    return SocialNetwork::Current().IsLoggedIn();
}

std::string FacebookManager::Token() const
{
    return SocialNetwork::Current().Token();
}

void FacebookManager::LogAppEvent(const std::string& logEvent, std::optional<double> valueToSum,
                                  const AnalyticsValues& parameters)
{
    // Events logged before the network is initialized are dropped, not queued.
    if (SocialNetwork::Current().IsInitialized())
        SocialNetwork::Current().LogAppEvent(logEvent, valueToSum, parameters);
}

void FacebookManager::OnApplicationResumed()
{
    // A resume during start-up needs nothing, since Initialize activates the app itself when it is
    // done.
    if (SocialNetwork::Current().IsInitialized())
        SocialNetwork::Current().ActivateApp();
}
}
