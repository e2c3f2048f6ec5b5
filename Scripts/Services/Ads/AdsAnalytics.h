// The analytics event of an ad that was shown.
#pragma once

#include <string>

namespace Lanternfold
{
namespace AdsAnalytics
{
// Both kinds of ad share one event name; the ad_type value tells them apart.
inline constexpr const char* ShowRewardedVideo = "video_ads_watch";
inline constexpr const char* ShowInterstitialVideo = "video_ads_watch";
inline constexpr const char* AdResultWatched = "watched";
inline constexpr const char* AdResultCancelled = "cancelled";
inline constexpr const char* AdTypeRewarded = "rewarded";
inline constexpr const char* AdTypeInterstitial = "interstitial";
inline constexpr const char* AdsAppMax = "AppMax";

// The last four texts become the values of the event, under the names network, placement, result
// and ad_type.
void LogAds(const std::string& eventName, const std::string& network, const std::string& placement,
            const std::string& result, const std::string& type);
}
}
