// The social network's sign-in and its app events.
#pragma once

#include "Engine/Core/Callback.h"
#include "Platform/Analytics.h"

#include <optional>

namespace Lanternfold
{
class SocialNetwork : public Service<SocialNetwork>
{
public:
    // Always completes.
    virtual void Initialize(Action done) = 0;
    virtual bool IsInitialized() const = 0;

    // IsLoggedIn tells how it went.
    virtual void Login(const std::vector<std::string>& permissions, Action answered) = 0;
    virtual void Logout() = 0;
    virtual bool IsLoggedIn() const = 0;
    // Empty when there is none.
    virtual std::string Token() const = 0;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const AnalyticsValues& values) = 0;
};
}
