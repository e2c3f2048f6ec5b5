// The daily challenge's leaderboard for the screens: top lists, the listed players' pictures, and posting a time.
// One request runs at a time. A screen that finds it busy cancels the request and waits for the not-busy callback.
#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Services/Web/LeaderboardDTO.h"

#include <unordered_map>

namespace Lanternfold
{
class StatisticServiceApiProvider;

class WebLeaderboardManager : public Singleton<WebLeaderboardManager>
{
public:
    using SuccessCallback = Callback<const LeaderboardDTO&>;
    using ErrorCallback = Callback<const std::string&>;
    // A player's id and picture; the sprite is empty when there is none.
    using AvatarCallback = Callback<const std::string&, const Sprite&>;

    bool Busy() const { return _Busy; }
    // The first row of the last month list that had rows.
    const std::optional<LeaderboardEntryDTO>& MonthLeader() const { return _MonthLeader; }

    // The request lasts until the last of its pictures has been reported.
    void RequestTop(LeaderboardRangeName range, SuccessCallback successCallback, ErrorCallback errorCallback,
                    AvatarCallback avatarCallback, int count);
    // Posts the signed-in player's time in seconds.
    void UpdateTop(float time, Action updateCallback, ErrorCallback errorCallback);
    // The running request reports to nobody any more, and starts no further download.
    void RequestCancel();

    // For a screen that wants the leaderboard to itself: cancels what is running and calls `free` once, as soon as a
    // request can be made.
    void TakeOver(Action free);
    // For a screen that closes: nothing more is reported to it.
    static void Leave();

    // Runs each time a request ends, until it is cleared.
    void SetTellWhenNotBusyCallback(Action callback);
    void ClearTellWhenNotBusyCallback() { _TellWhenNotBusy = nullptr; }

    Sprite GetAvatar(const std::string& playerID) const;
    // Forgets all pictures once there are too many.
    void Cleanup();

protected:
    void OnStarted() override;

private:
    void ReceivedHandler(const LeaderboardDTO& leaderboard);
    void UpdateHandler();
    void HandleError(const std::string& error);
    Routine LoadAvatars(std::vector<UserDTO> users);
    Routine Download(UserDTO user);
    void NotBusy();

    Action _TellWhenNotBusy;
    std::optional<LeaderboardEntryDTO> _MonthLeader;
    SuccessCallback _SuccessCallback;
    ErrorCallback _ErrorCallback;
    AvatarCallback _AvatarCallback;
    Action _UpdateCallback;
    LeaderboardRangeName _Range = LeaderboardRangeName::DAY;
    Ref<StatisticServiceApiProvider> _StatisticService;
    bool _Busy = false;
    bool _RequestCancel = false;
    bool _Downloading = false;
    // A player with an empty picture has been tried already.
    std::unordered_map<std::string, Sprite> _Cache;
};
}
