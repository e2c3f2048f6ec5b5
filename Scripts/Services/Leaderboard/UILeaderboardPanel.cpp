/*
 * Fills one leaderboard row, either from a received entry or from the local profile, and runs the
 * sign-in that the player's own row offers a guest. Both ways of filling go through SetPlace,
 * which picks the backgrounds and the place's text. A row whose entry has an id stays dark until
 * SetupAvatarIn finds it by that id. Signing in blocks the UI until BindHandler gets the answer
 * and, on success, refills the row and raises LoginSuccessEvent.
 */
#include "Scripts/Services/Leaderboard/UILeaderboardPanel.h"

#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Account/AvatarManager.h"
#include "Scripts/Services/Web/LeaderboardDTO.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeConfig.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Dialogs/UIManager.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void UILeaderboardPanel::Show(const LeaderboardEntryDTO& entry, int place)
{
    const UserDTO user = entry.user.value_or(UserDTO());
    Owner()->SetActive(true);
    _PlayerID = user.id;
    SetPlace(place);
    Name->SetText(user.Name());
    Timer->SetText(DailyChallengeConfig::ScoreToTime(float(entry.score), true));
    Portrait->SetupPlayer(user.level, user.subscriptionVIP);
    // WebLeaderboardManager reports no picture for an entry without an id, so waiting for one
    // would leave the spinner on.
    if (_PlayerID.empty())
        Portrait->SetupAvatar({});
    else
        Portrait->AwaitAvatar();
}

void UILeaderboardPanel::SetupLocalUser(std::int64_t place, float score)
{
    const UserDTO* user = ProfileManager::User();
    // A guest's place and score are ignored, so the row then shows neither a place nor a time.
    const bool placed = user && place >= 0;
    SocialPanel->SetActive(!user);
    SetPlace(placed ? place : -1);
    Name->SetText(user ? user->Name() : "");
    Timer->SetText(placed ? DailyChallengeConfig::ScoreToTime(score, true) : DailyChallengeConfig::NoTime);
    Portrait->SetupPlayer(user ? user->level : Profile::Level(), user ? user->subscriptionVIP : Profile::IsVip());
    Portrait->SetupAvatar(user ? AvatarManager::Instance->AvatarSprite : Sprite());
}

void UILeaderboardPanel::SetPlace(std::int64_t place)
{
    constexpr auto Other = std::size_t(PlaceName::Other);
    const bool out = place >= DailyChallengeConfig::MaxPlaces;
    // Below MaxPlaces, place 1 gives rank 1 and the caption 2, while place 7 gives rank 3, which
    // is Other. From MaxPlaces on, the left side changes to Out, but the right side has no such
    // panel and stays at Other.
    const std::size_t rank = place < 0 ? Other : std::min(std::size_t(place), Other);
    for (std::size_t i = 0; i < PlacePanels.size(); ++i)
        PlacePanels[i]->SetActive(i == (out ? std::size_t(PlaceName::Out) : rank));
    for (std::size_t i = 0; i < RightPanels.size(); ++i)
        RightPanels[i]->SetActive(i == rank);

    if (place < 0)
        PlaceCaption->SetText(DailyChallengeConfig::NoPlace);
    else
        PlaceCaption->SetText(out ? Format("{0}+", DailyChallengeConfig::MaxPlaces) : ToText(place + 1));
}

void UILeaderboardPanel::SetupAvatarIn(const std::vector<Ref<UILeaderboardPanel>>& rows, const std::string& playerID,
                                       const Sprite& picture)
{
    // A picture whose player has no row here is dropped.
    const auto row = std::ranges::find_if(rows, [&](const auto& each) { return each->PlayerID() == playerID; });
    if (row != rows.end())
        (*row)->Portrait->SetupAvatar(picture);
}

void UILeaderboardPanel::SignIn(ProfileManager::BindEvent& answer, void (ProfileManager::*bind)())
{
    Sound::Play(SoundName::Click);
    UIManager::Block(true);
    // Added before the call, so that an answer given during the call is not missed.
    answer.Add(this, &UILeaderboardPanel::BindHandler);
    (*ProfileManager::Instance.*bind)();
}

void UILeaderboardPanel::BindHandler(const std::string& error, const UserDTO* user)
{
    UIManager::Unblock();
    // The answer does not say which service it came from, so both events are cleared. A handler
    // left behind would run again at the next attempt.
    ProfileManager::BindFacebookEvent.RemoveAllOf(this);
    ProfileManager::BindGoogleEvent.RemoveAllOf(this);
    if (!user)
        return MessageBoxDialog::Instance->Show(Localization::Get(StringName::FacebookError),
                                                Localization::Get(StringName::FacebookOK), error, {},
                                                {.PlainText = true});

    SetupLocalUser(-1, 0);
    // The row shows the default picture for now, and the handler replaces it once the real one is
    // loaded.
    if (!AvatarManager::Instance->AvatarSprite)
        AvatarManager::Instance->AvatarLoaded.Add(this, &UILeaderboardPanel::AvatarLoadedHandler);
    LoginSuccessEvent.Raise();
}

void UILeaderboardPanel::AvatarLoadedHandler(const Sprite& picture)
{
    AvatarManager::Instance->AvatarLoaded.RemoveAllOf(this);
    Portrait->SetupAvatar(picture);
}
}
