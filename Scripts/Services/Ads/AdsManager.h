// The game's only door to ads. It keeps one interstitial and one rewarded video loaded, silences the music while
// either is up, and counts and reports every ad that is shown.
#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Services/Ads/AdsConfig.h"

namespace Lanternfold
{
class AdsManager : public Singleton<AdsManager>
{
public:
    // The video being shown has earned its reward.
    bool Rewarded = false;
    // Optional hooks: the answer of the no-video and no-reward boxes, and the start and end of a rewarded video.
    Callback<bool> OnErrorEvent;
    Action OnStartShowRewardedEvent;
    Action OnEndShowRewardedEvent;

    // Starts the ads service; where ads are allowed, both units load once it is ready.
    void Initialize();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    void LoadInterstitial();
    bool IsInterstitialReady() const;
    // The callback comes exactly once: when the ad is over, or at once when none is shown.
    void ShowInterstitial(Action callback);

    void LoadRewardedAd();
    bool IsRewardedVideoReady() const;
    // Does nothing unless a video is ready. The callback comes after the video, and only with the reward; without
    // it the player gets a message box instead.
    void ShowRewardedVideo(AdsConfig::AdsPlacement placement, Action rewardedCallback);
    bool IsLastVideoRewarded() const { return Rewarded; }

private:
    void OnInterstitialDismissedEvent();
    void OnRewardedAdFailedToDisplayEvent();
    void OnRewardedAdDismissedEvent();
    void EndRewardedShow();
    Routine RetryLater(void (AdsManager::*load)());

    Action _OnInterstitialEvent;
    Action _OnRewardedEvent;
    AdsConfig::AdsPlacement _CurrentPlacement = AdsConfig::AdsPlacement::none;
};
}
