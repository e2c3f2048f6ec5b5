/*
 * Presents the award of a finished run, sends the player's time and shows the day's ranking. For a
 * signed-in player the steps are chained by callbacks: update the user's record, post the time,
 * then request the list. Without a user the chain starts at the list, and a later login from the
 * player's row enters it at the top. Each failure ends in ShowError, which still shows the run's
 * time. The award is granted in OnOk, which waits for none of these steps.
 */
#include "Scripts/Shop/DailyChallenge/ResultDailyChallengeDialog.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Account/ProfileManager.h"
#include "Scripts/Services/Leaderboard/UILeaderboardPanel.h"
#include "Scripts/Services/Leaderboard/WebLeaderboardManager.h"
#include "Scripts/Services/Web/UserServiceApiProvider.h"
#include "Scripts/Services/Web/WebServicesManager.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/LoaderDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void ResultDailyChallengeDialog::Show()
{
    DialogAnimated::Show();
    AwardCaption->SetText(AwardLine());
    for (const auto& panel : Panels)
        panel->Owner()->SetActive(false);
    ReplayButton->SetActive(false);
    ErrorText->SetText("");
    // Remembered before any request is made, because ShowError moves the row and SuccessCallback
    // has to put it back.
    _OwnRowPosition = CurrentPlayer->Owner()->Position;

    // A signed-in player's row stays hidden until the list or an error brings it back; without a
    // user it is shown at once, so that the login on it can be reached.
    CurrentPlayer->Owner()->SetActive(!ProfileManager::User());
    if (ProfileManager::User())
        return SubmitPlayer();
    LoaderDialog::Instance->Show();
    CurrentPlayer->SetupLocalUser(-1, 0);
    CurrentPlayer->LoginSuccessEvent.Set(this, &ResultDailyChallengeDialog::SubmitPlayer);
    LoadLeaderboard();
}

void ResultDailyChallengeDialog::OnDestroyed()
{
    // Gives up the leaderboard manager taken over by the steps above, whichever of them the dialog
    // had reached.
    WebLeaderboardManager::Leave();
}

std::string ResultDailyChallengeDialog::AwardLine()
{
    const DailyChallengeConfig& config = DataBase::MetagameConfig().DailyChallengeConfig;
    std::string line;
    // Zero amounts add neither text nor separator. With experience 50, badges 0 and coins 20, the
    // line is the experience tag and 50, four spaces, then the coin tag and 20.
    const auto add = [&line](const char* tag, int amount) {
        if (amount > 0)
            line += Format("{0}{1}{2}", line.empty() ? "" : AwardSeparator, tag, amount);
    };
    add(UIOptions::ExpTagBig, config.Experience);
    add(UIOptions::BadgeTagBig, config.Badges);
    add(UIOptions::CoinTagBig, config.Coins);
    return line;
}

// The leaderboard shows what the user service knows of a player, so that is brought up to date before the time.
void ResultDailyChallengeDialog::SubmitPlayer()
{
    // The login has done its part; clearing the event keeps another login from submitting the same
    // run again.
    CurrentPlayer->LoginSuccessEvent.Clear();
    LoaderDialog::Instance->Show();

    const auto service = WebServicesManager::Instance->UserService;
    // These events belong to the shared service, not to this one request. Both handlers therefore
    // go at the first answer of either kind, or a later request by other code would post the time
    // again. They are added before the request is sent.
    service->CustomRequestSuccessEvent.Add(this, [this](const UserDTO& user) {
        Log::Info("ResultDailyChallengeDialog::SuccessUserInfoHandler <{0}>", user.id);
        StopListeningToUserService();
        WebLeaderboardManager::Instance->TakeOver({this, &ResultDailyChallengeDialog::PostTime});
    });
    service->CustomRequestErrorEvent.Add(this, [this](const std::string& error) {
        StopListeningToUserService();
        ShowError("ErrorUserInfoHandler", error);
    });

    // A user must be signed in here: Show checks for one, and the other way in is the login's
    // success event. The reference edits the signed-in user's record in place before it is sent.
    UserDTO& user = *ProfileManager::User();
    user.level = Profile::Level();
    user.subscriptionVIP = Profile::IsVip();
    user.avatarIndex = Profile::Avatar();
    service->SetCustomFields(user.id, user);
}

void ResultDailyChallengeDialog::StopListeningToUserService()
{
    WebServicesManager::Instance->UserService->CustomRequestSuccessEvent.RemoveAllOf(this);
    WebServicesManager::Instance->UserService->CustomRequestErrorEvent.RemoveAllOf(this);
}

void ResultDailyChallengeDialog::PostTime()
{
    const auto updated = [this] {
        Log::Info("ResultDailyChallengeDialog::UpdateLeaderboardSuccess");
        // The list is requested only after the update has succeeded, so that it can include the
        // time just posted.
        LoadLeaderboard();
    };
    const auto failed = [this](const std::string& error) { ShowError("UpdateLeaderboardError", error); };
    WebLeaderboardManager::Instance->UpdateTop(DailyChallengeData::UsedTime, {this, updated}, {this, failed});
}

void ResultDailyChallengeDialog::LoadLeaderboard()
{
    WebLeaderboardManager::Instance->TakeOver({this, &ResultDailyChallengeDialog::RequestTop});
}

void ResultDailyChallengeDialog::RequestTop()
{
    Log::Info("ResultDailyChallengeDialog::LeaderboardManagerCallback");
    const auto failed = [this](const std::string& error) { ShowError("ErrorCallback", error); };
    // Pictures come apart from the list, so each is matched to its row by player ID rather than by
    // order of arrival.
    const auto pictured = [this](const std::string& playerID, const Sprite& picture) {
        UILeaderboardPanel::SetupAvatarIn(Panels, playerID, picture);
    };
    WebLeaderboardManager::Instance->RequestTop(LeaderboardRangeName::DAY,
                                                {this, &ResultDailyChallengeDialog::SuccessCallback}, {this, failed},
                                                {this, pictured}, int(Panels.size()));
}

void ResultDailyChallengeDialog::SuccessCallback(const LeaderboardDTO& list)
{
    Log::Info("ResultDailyChallengeDialog::SuccessCallback");
    LoaderDialog::Instance->Hide();
    ErrorText->SetText("");
    // Undoes what ShowError may have done on an earlier attempt, such as one made before the
    // player logged in.
    CurrentPlayer->Owner()->SetPosition(_OwnRowPosition)->SetActive(true);
    CurrentPlayer->SetupLocalUser(list.currentUserPlace, list.currentUserScore);
    // The shorter of the two sets the limit. With two entries and three panels, the third panel is
    // not touched and stays hidden as Show left it.
    for (std::size_t i = 0; i < std::min(list.top.size(), Panels.size()); ++i)
        Panels[i]->Show(list.top[i], int(i));
}

// The step goes only to the log; the player gets the same message for every failure.
void ResultDailyChallengeDialog::ShowError(std::string_view step, const std::string& error)
{
    Log::Warning("ResultDailyChallengeDialog::{0} {1}", step, error);
    LoaderDialog::Instance->Hide();
    ErrorText->SetText(Localization::Get(StringName::NoInternetConnectionDailyChallenge));
    for (const auto& panel : Panels)
        panel->Owner()->SetActive(false);
    // With the list hidden, the player's row takes the place of the first panel, so Panels must
    // not be empty.
    CurrentPlayer->Owner()->SetPosition(Panels.front()->Owner()->Position)->SetActive(true);
    CurrentPlayer->SetupLocalUser(-1, 0);
    // Written after SetupLocalUser, which is given a score of 0, so that the row ends up with the
    // time of this run.
    CurrentPlayer->Timer->SetText(
        Utils::TimeToStringMilliseconds(DailyChallengeData::UsedTime, UIOptions::LeaderboardTimeTag));
}

void ResultDailyChallengeDialog::OnOk()
{
    Sound::Play(SoundName::Click);
    const DailyChallengeConfig& config = DataBase::MetagameConfig().DailyChallengeConfig;
    Profile::SetExperience(Profile::Experience() + config.Experience);
    if (config.Coins > 0)
        Profile::ChangeCoins(config.Coins, CustomAnalytics::DailyChallenge, "");
    if (config.Badges > 0)
        Profile::ChangeBadges(config.Badges, CustomAnalytics::DailyChallenge, "");
    CustomAnalytics::Log(CustomAnalytics::DailyChallengeComplete, "time", ToFixedText(DailyChallengeData::UsedTime, 1));
    // Completing the day in the same frame as the awards lets the one save below cover both.
    Profile::DailyChallengeData().Complete();
    Profile::SaveAtEndOfFrame();
    BlackDialog::FadeOut([] { CleanupLoader::LoadLobby(true, false); });
}

void ResultDailyChallengeDialog::OnReplay()
{
    Sound::Play(SoundName::Click);
    BlackDialog::FadeOut([] {
        // Nothing is charged on this path, and neither the award nor Complete is reached, so the
        // day's state is not advanced here.
        DailyChallengeData::Restart();
        GameOptions::HintsForAdOffers = DataBase::MetagameConfig().HintsForAdOffers;
        SceneManager::Load(SceneName::DailyChallenge);
    });
}
}
