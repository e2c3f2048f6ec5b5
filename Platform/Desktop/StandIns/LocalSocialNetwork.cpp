/*
 * Finishes its initialization in a posted call, leaves the sign-in to LocalSignIn and appends the
 * app events to the analytics file as "social".
 */
#include "Platform/Desktop/StandIns/LocalSocialNetwork.h"

#include "Engine/Scene/Application.h"
#include "Platform/Desktop/StandIns/AnalyticsFile.h"

namespace Lanternfold
{
void LocalSocialNetwork::Initialize(Action done)
{
    Application::Post({this, [this, done] {
                           _Initialized = true;
                           done();
                       }});
}

void LocalSocialNetwork::Login(const std::vector<std::string>&, Action answered)
{
    // The reason for a failure is dropped here, so the caller learns the outcome from IsLoggedIn.
    _SignIn.Ask([answered](const std::string&) { answered(); });
}

void LocalSocialNetwork::ActivateApp()
{
    AnalyticsFile::Append("social", "activate_app", {});
}

void LocalSocialNetwork::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                     const AnalyticsValues& values)
{
    AnalyticsFile::Append("social", name, values, valueToSum);
}
}
