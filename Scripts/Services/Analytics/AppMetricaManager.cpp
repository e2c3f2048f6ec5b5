/*
 * Mirrors the player's state into attributes on the mobile analytics service. Subscribe attaches
 * handlers to profile, account and logged events, and each turns its event into attribute names
 * and values. All of them end in the list overload of ReportUserProfileUpdate, where the cheat
 * check sits, so it also covers direct callers such as the ad counters of AdsManager.
 */
#include "Scripts/Services/Analytics/AppMetricaManager.h"

#include "Platform/Clock.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Account/ProfileManager.h"

namespace Lanternfold
{
void AppMetricaManager::ReportUserProfileUpdate(const std::string& key, AnalyticsValue value)
{
    ReportUserProfileUpdate({{key, std::move(value)}});
}

void AppMetricaManager::ReportUserProfileUpdate(const AnalyticsValues& attributes)
{
    if (!CustomAnalytics::IsCheat())
        MobileAnalytics::Current().ReportUserProfile(attributes);
}

void AppMetricaManager::Subscribe()
{
    if (_Subscription)
        return;
    // Makes one handler per currency. It captures the key as a bare pointer, which holds because
    // the keys are constants, and it reports the new balance, not the change.
    const auto reportBalance = [this](const char* key) {
        return [this, key](int, int current, const std::string&, const std::string&) {
            ReportUserProfileUpdate(key, static_cast<double>(current));
        };
    };
    // A binding event without a user reports nothing. With one, ID, region and network go out in a
    // single update.
    const auto reportBinding = [this](const char* network) {
        return [this, network](const std::string&, const UserDTO* user) {
            if (user)
                ReportUserProfileUpdate({{ProfileAttribute::ProfileId, user->id},
                                         {ProfileAttribute::Region, user->region},
                                         {ProfileAttribute::Social, network}});
        };
    };

    Referable* owner = &_Subscription.emplace();
    Profile::LevelChangedEvent.Add(owner, [this](int level, int) {
        ReportUserProfileUpdate(ProfileAttribute::Level, static_cast<double>(level));
    });
    Profile::CoinsChangedEvent.Add(owner, reportBalance(ProfileAttribute::Coins));
    Profile::DiamondsChangedEvent.Add(owner, reportBalance(ProfileAttribute::Gems));
    Profile::BadgesChangedEvent.Add(owner, reportBalance(ProfileAttribute::Badges));
    CustomAnalytics::LogEvent.Add(owner, std::bind_front(&AppMetricaManager::LogHandler, this));
    ProfileManager::BindFacebookEvent.Add(owner, reportBinding("FB"));
    ProfileManager::BindGoogleEvent.Add(owner, reportBinding("GP"));
}

void AppMetricaManager::OnStarted()
{
    // Withholds the handlers altogether; the check in ReportUserProfileUpdate still guards direct
    // calls.
    if (!CustomAnalytics::IsCheat())
        Subscribe();
}

void AppMetricaManager::OnApplicationResumed()
{
    // Detaches once the profile counts as a cheat, and does not attach again when it no longer
    // does.
    if (Profile::Exists() && CustomAnalytics::IsCheat())
        Unsubscribe();
}

void AppMetricaManager::LogHandler(const std::string& eventName, const std::vector<std::string>& arguments)
{
    // Only the second argument, the value of the first pair, is used, so anything shorter has
    // nothing to report.
    if (arguments.size() < 2)
        return;
    const std::string& value = arguments[1];
    const auto reportDate = [&](const char* switchedOn, const char* switchedOff) {
        // Only the exact text "True" selects the first attribute; any other value dates the
        // second. The attribute not selected keeps its earlier date.
        ReportUserProfileUpdate(value == "True" ? switchedOn : switchedOff, Clock::Current().LocalTime().ToText());
    };

    if (eventName == "episode_started")
        ReportUserProfileUpdate(ProfileAttribute::CurrentEpisode, value);
    else if (eventName == "subscription")
        reportDate(ProfileAttribute::EnergySubsDate, ProfileAttribute::EnergyUnsubsDate);
    else if (eventName == "subscription_vip")
        reportDate(ProfileAttribute::VipSubsDate, ProfileAttribute::VipUnsubsDate);
}
}
