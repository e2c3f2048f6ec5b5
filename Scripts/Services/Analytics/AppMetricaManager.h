// Keeps the player's attributes on the mobile analytics service up to date: level, currencies, episode, subscriptions,
// account and ads watched. A profile with implausible amounts sends nothing.
#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/Analytics.h"

#include <optional>

namespace Lanternfold
{
class AppMetricaManager : public Singleton<AppMetricaManager>
{
public:
    struct ProfileAttribute
    {
        static constexpr const char* Level = "level";
        static constexpr const char* Gems = "gems";
        static constexpr const char* Coins = "coins";
        static constexpr const char* Badges = "badges";
        static constexpr const char* CurrentEpisode = "current_episode";
        static constexpr const char* EnergySubsDate = "energy_subs_date";
        static constexpr const char* EnergyUnsubsDate = "energy_unsubs_date";
        static constexpr const char* VipSubsDate = "vip_subs_date";
        static constexpr const char* VipUnsubsDate = "vip_unsubs_date";
        static constexpr const char* ProfileId = "profile_id";
        static constexpr const char* Region = "region";
        static constexpr const char* Social = "social";
        static constexpr const char* rewarded_ads_watched = "rewarded_ads_watched";
        static constexpr const char* interstitial_ads_watched = "interstitial_ads_watched";
    };

    void ReportUserProfileUpdate(const std::string& key, AnalyticsValue value);
    void ReportUserProfileUpdate(const AnalyticsValues& attributes);
    void Subscribe();
    void Unsubscribe() { _Subscription.reset(); }

protected:
    void OnStarted() override;
    void OnApplicationResumed() override;

private:
    void LogHandler(const std::string& eventName, const std::vector<std::string>& arguments);

    // Owns the handlers, which listen for as long as it exists.
    std::optional<Referable> _Subscription;
};
}
