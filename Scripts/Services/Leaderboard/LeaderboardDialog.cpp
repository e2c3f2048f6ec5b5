/*
 * Shows the leaderboard of one range at a time, with the month's leader and the local player
 * beside it. Opening the dialog or turning the range goes through Setup, which clears the view,
 * shows the loader and asks WebLeaderboardManager to take over. RequestTop then sends the request,
 * and one of its callbacks hides the loader and fills in the list or an error. Closing leaves the
 * manager and leads back to the daily challenge.
 */
#include "Scripts/Services/Leaderboard/LeaderboardDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Services/Leaderboard/UILeaderboardPanel.h"
#include "Scripts/Services/Leaderboard/UIMonthLeaderPanel.h"
#include "Scripts/Services/Leaderboard/WebLeaderboardManager.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeConfig.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeDialog.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/LoaderDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
namespace
{
// By LeaderboardRangeName.
constexpr std::array RangeNames{StringName::DayDailyChallenge, StringName::Week, StringName::Month};
}

void LeaderboardDialog::Show()
{
    Dialog::Show();
    Setup();
    BlackDialog::FadeIn();
}

void LeaderboardDialog::Setup()
{
    ErrorCaption->SetText("");
    RangeCaption->SetText(Localization::Get(RangeNames[std::size_t(_Range)]));
    // Everything from the last range is hidden before the request, so an error leaves just its
    // caption and no old rows.
    ShowList(false);
    for (const auto& panel : _Panels)
        panel->Owner()->SetActive(false);
    LoaderDialog::Instance->Show();
    // The request is sent from the callback, not from here, so that it follows the takeover.
    WebLeaderboardManager::Instance->TakeOver({this, &LeaderboardDialog::RequestTop});
}

void LeaderboardDialog::TurnRange(int steps)
{
    constexpr int Count = RangeNames.size();
    Sound::Play(SoundName::Click);
    // Adding Count keeps a step back from going below zero: from range 0, a step of -1 gives (0 -
    // 1 + 3) % 3 = 2, the month. Steps must therefore not go below -3.
    _Range = LeaderboardRangeName((int(_Range) + steps + Count) % Count);
    Setup();
}

void LeaderboardDialog::ShowList(bool shown)
{
    for (const Node& part : {Scroll->Owner(), MonthLeader->Owner(), CurrentPlayer->Owner()})
        part->SetActive(shown);
}

void LeaderboardDialog::SetupMonthLeader()
{
    const auto& leader = WebLeaderboardManager::Instance->MonthLeader();
    if (!leader)
        return MonthLeader->SetupEmpty();
    MonthLeader->SetupPlayer(*leader);
    // The avatar is looked up by the user's id, so a leader without a user gets none.
    if (leader->user)
        MonthLeader->SetupAvatar(WebLeaderboardManager::Instance->GetAvatar(leader->user->id));
}

void LeaderboardDialog::RequestTop()
{
    SetupMonthLeader();
    WebLeaderboardManager::Instance->RequestTop(
        _Range, {this, &LeaderboardDialog::SuccessCallback}, {this, &LeaderboardDialog::ErrorCallback},
        {this, &LeaderboardDialog::AvatarCallback}, DailyChallengeConfig::MaxPlaces);
}

void LeaderboardDialog::SuccessCallback(const LeaderboardDTO& answer)
{
    Log::Info("LeaderboardDialog::SuccessCallback {0}", answer.top.size());
    LoaderDialog::Instance->Hide();
    ShowList(true);
    CurrentPlayer->SetupLocalUser(answer.currentUserPlace, answer.currentUserScore);
    // The answer may be longer than the list, so it is cut at MaxPlaces.
    for (int place = 0; place < std::min(CountOf(answer.top), DailyChallengeConfig::MaxPlaces); ++place)
    {
        // Rows are kept between answers and made only when they run out: with 5 rows and 7 places,
        // the first 5 are used again and 2 are added. Rows past the end stay hidden since Setup.
        if (place == CountOf(_Panels))
            _Panels.push_back(Instantiate(RowTemplate, Scroll->Content));
        _Panels[place]->Show(answer.top[place], place);
    }
}

void LeaderboardDialog::ErrorCallback(const std::string& error)
{
    Log::Info("LeaderboardDialog::ErrorCallback {0}", error);
    LoaderDialog::Instance->Hide();
    ErrorCaption->SetText(Localization::Get(StringName::NoInternetConnectionDailyChallenge));
}

void LeaderboardDialog::AvatarCallback(const std::string& playerID, const Sprite& picture)
{
    // Pictures come apart from the list, so the row is found by player id.
    UILeaderboardPanel::SetupAvatarIn(_Panels, playerID, picture);
}

void LeaderboardDialog::CloseDialog()
{
    Sound::Play(SoundName::Click);
    WebLeaderboardManager::Leave();
    LoaderDialog::Instance->Hide();
    BlackDialog::FadeOut({this, &LeaderboardDialog::ReturnToChallenge});
}

// The challenge's window comes first, so that the map sees it and keeps its offers back.
void LeaderboardDialog::ReturnToChallenge()
{
    Hide();
    DailyChallengeDialog::Instance->Show();
    EpisodeMapDialog::Instance->Show();
    TopDialog::Instance->HideImmediate();
}

void LeaderboardDialog::OnDestroyed()
{
    // Covers a dialog that is destroyed without passing through CloseDialog.
    WebLeaderboardManager::Leave();
}
}
