/*
 * Takes each kind of ad through a cycle of load, show and load again. Initialize waits for the
 * service's ready event, whose handlers attach the listeners of each kind and start the first
 * load. A failed load is retried after a pause, and the end of a show, whether it worked or not,
 * starts the next load. The caller's callback is held in a member from the show until the closing
 * event. For rewarded videos the reward event only sets Rewarded, which the dismissal then reads.
 */
#include "Scripts/Services/Ads/AdsManager.h"

#include "Engine/Core/Log.h"
#include "Platform/Ads.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Ads/AdsAnalytics.h"
#include "Scripts/Services/Analytics/AppMetricaManager.h"
#include "Scripts/UI/Audio/Music.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"

namespace Lanternfold
{
using namespace AdsAnalytics;

namespace
{
constexpr float RetrySeconds = 3;

void PauseMusic(bool paused)
{
    if (Music::Instance)
        Music::Instance->Pause(paused);
}

// The counter is a reference into the profile, raised before it is reported: 4 becomes 5, and 5 is
// both sent and saved.
void CountAd(int& counter, const std::string& attribute)
{
    AppMetricaManager::Instance->ReportUserProfileUpdate(attribute, static_cast<double>(++counter));
    Profile::Save(false);
}
}

void AdsManager::Initialize()
{
    if (Globals::AllowAds)
    {
        // Added before Initialize is called, so that the ready event cannot come too early for
        // them.
        Ads::Current().InitializedEvent.Add(this, &AdsManager::InitializeInterstitialAds);
        Ads::Current().InitializedEvent.Add(this, &AdsManager::InitializeRewardedAds);
    }
    Ads::Current().Initialize(Deployment::Current().Get("Ads.SdkKey"));
}

void AdsManager::InitializeInterstitialAds()
{
    AdEvents& events = Ads::Current().Events(AdKind::Interstitial);
    // A retry that fails comes back here and starts another wait, so loading is tried again every
    // few seconds without a limit.
    events.LoadFailed.Add(this, [this] { StartRoutine(RetryLater(&AdsManager::LoadInterstitial)); });
    // A failed display shares the handler of a closed ad, because the caller's callback is due in
    // both cases.
    events.DisplayFailed.Add(this, &AdsManager::OnInterstitialDismissedEvent);
    events.Hidden.Add(this, &AdsManager::OnInterstitialDismissedEvent);
    LoadInterstitial();
}

void AdsManager::InitializeRewardedAds()
{
    AdEvents& events = Ads::Current().Events(AdKind::Rewarded);
    events.LoadFailed.Add(this, [this] { StartRoutine(RetryLater(&AdsManager::LoadRewardedAd)); });
    events.DisplayFailed.Add(this, &AdsManager::OnRewardedAdFailedToDisplayEvent);
    events.RewardReceived.Add(this, [this] { Rewarded = true; });
    events.Hidden.Add(this, &AdsManager::OnRewardedAdDismissedEvent);
    LoadRewardedAd();
}

void AdsManager::LoadInterstitial()
{
    Ads::Current().Load(AdKind::Interstitial, AdsConfig::InterstitialAdUnitId());
}

bool AdsManager::IsInterstitialReady() const
{
    return Ads::Current().IsReady(AdKind::Interstitial, AdsConfig::InterstitialAdUnitId());
}

void AdsManager::ShowInterstitial(Action callback)
{
    const bool allowed = Profile::IsInterstitialEnabled();
    Log::Info("ShowInterstitial <{0}>", allowed);
    // Without an ad the callback runs at once, so the caller's flow goes on either way.
    if (!allowed || !IsInterstitialReady())
        return callback();

    PauseMusic(true);
    // Stored before Show, since the closing events call it.
    _OnInterstitialEvent = std::move(callback);
    Ads::Current().Show(AdKind::Interstitial, AdsConfig::InterstitialAdUnitId());
    CountAd(Profile::Data().interstitial_ads_watched, AppMetricaManager::ProfileAttribute::interstitial_ads_watched);
    LogAds(ShowInterstitialVideo, AdsAppMax, "video", AdResultWatched, AdTypeInterstitial);
}

void AdsManager::LoadRewardedAd()
{
    Ads::Current().Load(AdKind::Rewarded, AdsConfig::RewardedAdUnitId());
}

bool AdsManager::IsRewardedVideoReady() const
{
    return Ads::Current().IsReady(AdKind::Rewarded, AdsConfig::RewardedAdUnitId());
}

void AdsManager::ShowRewardedVideo(AdsConfig::AdsPlacement placement, Action rewardedCallback)
{
    if (!IsRewardedVideoReady())
        return;
    OnStartShowRewardedEvent();
    _CurrentPlacement = placement;
    _OnRewardedEvent = std::move(rewardedCallback);
    PauseMusic(true);
    Ads::Current().Show(AdKind::Rewarded, AdsConfig::RewardedAdUnitId());
}

void AdsManager::OnInterstitialDismissedEvent()
{
    PauseMusic(false);
    // Emptied before the call, so the callback may itself ask for another interstitial and store a
    // new one.
    std::exchange(_OnInterstitialEvent, nullptr)();
    LoadInterstitial();
}

void AdsManager::OnRewardedAdFailedToDisplayEvent()
{
    PauseMusic(false);
    // Drops the reward callback without calling it and starts the next load before the player is
    // told.
    EndRewardedShow();
    MessageBoxDialog::Instance->ShowNoVideo(OnErrorEvent);
}

void AdsManager::OnRewardedAdDismissedEvent()
{
    PauseMusic(false);
    // Taken now, because EndRewardedShow sets the placement back to none.
    const std::string placement = EnumName(_CurrentPlacement);
    if (Rewarded)
    {
        _OnRewardedEvent();
        LogAds(AdsAnalytics::ShowRewardedVideo, AdsAppMax, placement, AdResultWatched, AdTypeRewarded);
        CountAd(Profile::Data().rewarded_ads_watched, AppMetricaManager::ProfileAttribute::rewarded_ads_watched);
    }
    else
    {
        MessageBoxDialog::Instance->ShowSkipVideo(OnErrorEvent);
        LogAds(AdsAnalytics::ShowRewardedVideo, AdsAppMax, placement, AdResultCancelled, AdTypeRewarded);
    }
    // The reset comes last: the reward callback and this hook can still ask IsLastVideoRewarded
    // and get the result of this video.
    OnEndShowRewardedEvent();
    EndRewardedShow();
}

void AdsManager::EndRewardedShow()
{
    _CurrentPlacement = AdsConfig::AdsPlacement::none;
    _OnRewardedEvent = nullptr;
    Rewarded = false;
    LoadRewardedAd();
}

// Takes the load method as a pointer, so one routine serves both kinds of ad.
Routine AdsManager::RetryLater(void (AdsManager::*load)())
{
    co_await Seconds(RetrySeconds);
    (this->*load)();
}
}
