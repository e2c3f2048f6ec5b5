// Sends what happens in the game to three analytics sinks at once: everything logged through CustomAnalytics, and the
// events that it composes from the profile, the sign-in and the store. A profile with implausible amounts sends
// nothing.
#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/Analytics.h"
#include "Scripts/Services/Store/BillingManager.h"

namespace Lanternfold
{
class AnalyticsManager : public Singleton<AnalyticsManager>
{
public:
    void Initialize();
    void Subscribe();
    void Unsubscribe() { _Subscription.reset(); }

protected:
    void OnApplicationResumed() override;

private:
    // Owns the handlers, which listen for as long as it exists.
    std::optional<Referable> _Subscription;
};
}
