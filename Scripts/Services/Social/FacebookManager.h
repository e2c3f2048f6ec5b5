// The social network's login and app events. The end of its initialization is what signs a bound account in again.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Platform/Analytics.h"

namespace Lanternfold
{
class FacebookManager : public Singleton<FacebookManager>
{
public:
    static inline Event<> OnInitialized;
    // The answer to Login: whether somebody is logged in now.
    static inline Event<bool> OnLogined;

    void Initialize();
    // Answers at once when there is nothing to ask the player.
    void Login();
    void Logout();
    bool IsLoggedIn() const;
    // Empty when there is none.
    std::string Token() const;
    void LogAppEvent(const std::string& logEvent, std::optional<double> valueToSum, const AnalyticsValues& parameters);

protected:
    void OnApplicationResumed() override;
};
}
