/*
 * Sends leaderboard requests to the statistics service and hands the answers to the caller's
 * callbacks. RequestTop and UpdateTop set _Busy, and NotBusy clears it. A received list goes to
 * the success callback first, then LoadAvatars reports the pictures one by one, and only after
 * that does the request end. A cancel drops the callbacks but lets the running request reach its
 * end, so _Busy keeps a new one from mixing with its late answer.
 */
#include "Scripts/Services/Leaderboard/WebLeaderboardManager.h"

#include "Engine/Core/Log.h"
#include "Platform/Deployment.h"
#include "Scripts/Services/Account/AvatarManager.h"
#include "Scripts/Services/Account/ProfileManager.h"
#include "Scripts/Services/Web/PictureDownload.h"
#include "Scripts/Services/Web/StatisticServiceApiProvider.h"
#include "Scripts/Services/Web/WebServicesManager.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeConfig.h"

namespace Lanternfold
{
namespace
{
constexpr const char* Metric = "daily_challenge_base";
constexpr std::size_t MostCachedPictures = 500;

bool IsOwn(const std::string& playerID)
{
    return ProfileManager::User() && ProfileManager::User()->id == playerID;
}
}

void WebLeaderboardManager::OnStarted()
{
    _StatisticService = WebServicesManager::Instance->StatisticService;
    _StatisticService->LeaderboardReceivedEvent.Add(this, &WebLeaderboardManager::ReceivedHandler);
    _StatisticService->LeaderboardErrorEvent.Add(this, &WebLeaderboardManager::HandleError);
    _StatisticService->LeaderboardUpdateSuccessEvent.Add(this, &WebLeaderboardManager::UpdateHandler);
    _StatisticService->LeaderboardUpdateErrorEvent.Add(this, &WebLeaderboardManager::HandleError);
}

void WebLeaderboardManager::RequestTop(LeaderboardRangeName range, SuccessCallback successCallback,
                                       ErrorCallback errorCallback, AvatarCallback avatarCallback, int count)
{
    // A refused request calls none of its callbacks, so a caller has to check Busy or go through
    // TakeOver first.
    if (_Busy)
        return Log::Error("WebLeaderboardManager::RequestTop Busy");

    _Range = range;
    _Busy = true;
    _SuccessCallback = std::move(successCallback);
    _ErrorCallback = std::move(errorCallback);
    _AvatarCallback = std::move(avatarCallback);
    const UserDTO* user = ProfileManager::User();
    // A guest has no id of his own, so the list is asked for under the one from the deployment
    // settings.
    const std::string playerID = user ? user->id : Deployment::Current().Get("Services.GuestPlayerID");
    _StatisticService->GetLeaderboard(playerID, Metric, "", EnumName(range), count);
}

void WebLeaderboardManager::UpdateTop(float time, Action updateCallback, ErrorCallback errorCallback)
{
    if (_Busy)
        return Log::Error("WebLeaderboardManager::UpdateTop is busy");
    if (!ProfileManager::User())
        return Log::Error("WebLeaderboardManager::UpdateTop PlayerId is null");

    _UpdateCallback = std::move(updateCallback);
    _ErrorCallback = std::move(errorCallback);
    _Busy = true;
    _StatisticService->UpdateLeaderboard(ProfileManager::User()->id, Metric, "",
                                         DailyChallengeConfig::TimeToScore(time));
}

void WebLeaderboardManager::RequestCancel()
{
    // Raised only while something is running. Left over from an idle moment, it would stop the
    // downloads of the next request.
    _RequestCancel = _Busy;
    _SuccessCallback = nullptr;
    _ErrorCallback = nullptr;
    _AvatarCallback = nullptr;
    _UpdateCallback = nullptr;
}

void WebLeaderboardManager::TakeOver(Action free)
{
    // Leave also removes an earlier waiting callback, without which SetTellWhenNotBusyCallback
    // would refuse the new one.
    Leave();
    if (!_Busy)
        return free();
    SetTellWhenNotBusyCallback([this, free] {
        ClearTellWhenNotBusyCallback();
        free();
    });
}

void WebLeaderboardManager::Leave()
{
    if (!Instance)
        return;
    Instance->ClearTellWhenNotBusyCallback();
    Instance->RequestCancel();
}

void WebLeaderboardManager::SetTellWhenNotBusyCallback(Action callback)
{
    // Only one screen can wait at a time, and a second callback is refused and does not replace
    // the first.
    if (_TellWhenNotBusy)
        return Log::Error("_TellWhenNotBusy is not emplty!");
    _TellWhenNotBusy = std::move(callback);
}

Sprite WebLeaderboardManager::GetAvatar(const std::string& playerID) const
{
    if (IsOwn(playerID))
        return AvatarManager::Instance->AvatarSprite;
    const auto cached = _Cache.find(playerID);
    return cached == _Cache.end() ? Sprite() : cached->second;
}

void WebLeaderboardManager::Cleanup()
{
    // 500 pictures are kept, while 501 empty the whole cache, not just the oldest.
    if (_Cache.size() > MostCachedPictures)
        _Cache.clear();
}

void WebLeaderboardManager::ReceivedHandler(const LeaderboardDTO& leaderboard)
{
    // An empty month list leaves the former leader in place.
    if (_Range == LeaderboardRangeName::MONTH && !leaderboard.top.empty())
        _MonthLeader = leaderboard.top.front();
    // Comes before the pictures, because the receiver needs its rows in place to match them by
    // player id.
    _SuccessCallback(leaderboard);

    std::vector<UserDTO> users;
    for (std::size_t i = 0; i < leaderboard.top.size(); ++i)
        if (const auto& user = leaderboard.top[i].user; user && !user->id.empty())
            users.push_back(*user);
        else
            Log::Warning("null user {0}", i);
    // The routine takes its own list of users, since it goes on after this call and the answer may
    // be gone by then.
    StartRoutine(LoadAvatars(std::move(users)));
}

void WebLeaderboardManager::UpdateHandler()
{
    _UpdateCallback();
    // The callback runs while _Busy is still set, so a new request made from inside it is refused.
    // The not-busy callback is the place for that.
    NotBusy();
}

void WebLeaderboardManager::HandleError(const std::string& error)
{
    // Offline, or the service is down: the window says so, and the game goes on.
    Log::Warning("WebLeaderboardManager::HandleError <{0}>", error);
    _ErrorCallback(error);
    NotBusy();
}

Routine WebLeaderboardManager::LoadAvatars(std::vector<UserDTO> users)
{
    for (const UserDTO& user : users)
    {
        // The order of the test matters: the player's own id never gets into the cache, because
        // his picture comes from AvatarManager.
        const bool isNew = !IsOwn(user.id) && _Cache.try_emplace(user.id).second;
        if (isNew && !user.image.empty())
        {
            // A cancel has dropped the callback, so the rest of the list has nobody to go to.
            if (_RequestCancel)
                break;
            co_await Download(user);
        }
        // Reported even when the sprite is empty, so that a waiting row can change its spinner for
        // the default picture.
        _AvatarCallback(user.id, GetAvatar(user.id));
    }
    // Reached after a cancel too, which is how a screen waiting in TakeOver gets its turn.
    NotBusy();
}

Routine WebLeaderboardManager::Download(UserDTO user)
{
    // One flag is enough, because LoadAvatars waits for each download before it starts the next.
    // It is set before the start, so that an immediate answer is not overwritten.
    _Downloading = true;
    PictureDownload::Start(user.image, {this, [this, id = user.id](const PictureDownload& download) {
                                            _Cache[id] = download.Picture;
                                            _Downloading = false;
                                        }});
    co_await Until([this] { return !_Downloading; });
}

void WebLeaderboardManager::NotBusy()
{
    if (!std::exchange(_Busy, false))
        return;
    // Both flags are down before the callback runs, because it may start the next request at once.
    _RequestCancel = false;
    _TellWhenNotBusy();
}
}
