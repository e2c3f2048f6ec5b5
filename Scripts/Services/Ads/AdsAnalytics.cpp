/*
 * Passes an ad event to CustomAnalytics as alternating names and values, and drops it while there
 * is no profile, from which AnalyticsManager adds level and episode.
 */
#include "Scripts/Services/Ads/AdsAnalytics.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
void AdsAnalytics::LogAds(const std::string& eventName, const std::string& network, const std::string& placement,
                          const std::string& result, const std::string& type)
{
    if (Profile::Exists())
        CustomAnalytics::Log(eventName,
                             {"network", network, "placement", placement, "result", result, "ad_type", type});
}
}
