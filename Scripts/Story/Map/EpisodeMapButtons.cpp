// Where each of the map's buttons leads.
#include "Engine/Scene/SceneManager.h"
#include "Platform/Device.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/Achievements/AchievementsDialog.h"
#include "Scripts/Features/CityQuests/InventoryDialog.h"
#include "Scripts/Features/Reputation/UIReputationButton.h"
#include "Scripts/Features/Reputation/UIReputationPanel.h"
#include "Scripts/Services/Social/InviteFriendsDialog.h"
#include "Scripts/Shop/Sale/SaleDialog.h"
#include "Scripts/Shop/Vip/UIVipButton.h"
#include "Scripts/Shop/Vip/UIVipPanel.h"
#include "Scripts/Shop/Vip/VipDetectiveCaseDialog.h"
#include "Scripts/Shop/Vip/VipSubscriptionDialog.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/Options/OptionsDialog.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void EpisodeMapDialog::OnMenu()
{
    // The click sounds for opening and closing alike. CloseMenu is the silent way to shut the
    // menu.
    Sound::Play(SoundName::Click);
    // The flag is flipped before the loop, so both slides read the new state: the first click
    // plays them forward, the next one backward.
    _MenuShown = !_MenuShown;
    for (const auto& slide : {MenuPanelAnim, PopupRightPanel})
        _MenuShown ? slide->PlayForward() : slide->PlayBackward();
}

// Snaps the menu shut with no sound or animation. The flag must be cleared together with the
// slides, or the next OnMenu would play backward from a menu that is already closed.
void EpisodeMapDialog::CloseMenu()
{
    _MenuShown = false;
    MenuPanelAnim->JumpToStart();
    PopupRightPanel->JumpToStart();
}

void EpisodeMapDialog::LeaveFor(const char* scene)
{
    Sound::Play(SoundName::Click);
    // Hiding and loading wait in the fade's callback. The scene name is captured as a bare
    // pointer, so its characters must still be there when the callback runs; pass a constant, not
    // the text of a temporary string.
    BlackDialog::FadeOut({this, [this, scene] {
                              Dialog::Hide();
                              SceneManager::Load(scene);
                          }});
}

void EpisodeMapDialog::OnJournal()
{
    CustomAnalytics::Log(CustomAnalytics::JournalOpened);
    LeaveFor(SceneName::Journal);
}

void EpisodeMapDialog::OnMostWanted()
{
    LeaveFor(SceneName::MostWanted);
}

void EpisodeMapDialog::OnCollections()
{
    LeaveFor(SceneName::Collection);
}

void EpisodeMapDialog::OnAchievments()
{
    Sound::Play(SoundName::Click);
    // The achievements open over the map, with no fade and without hiding this dialog. Only the
    // top bar is put away first.
    TopDialog::Instance->Hide();
    AchievementsDialog::Instance->Show();
}

void EpisodeMapDialog::OnInventory()
{
    Sound::Play(SoundName::Click);
    // No scene is loaded here: the inventory is a dialog of the same scene, so the map is hidden
    // and the inventory shown inside one fade.
    BlackDialog::FadeOut({this, [this] {
                              Dialog::Hide();
                              InventoryDialog::Instance->Show();
                          }});
}

void EpisodeMapDialog::OnMetagame()
{
    TutorialMetagameEvent.Raise();
    Sound::Play(SoundName::Click);
    BlackDialog::FadeOut({this, [this] {
                              // This is the class's own Hide, which goes through HideAndNotify,
                              // where LeaveFor and OnInventory call the base version directly.
                              Hide();
                              SceneManager::Load(SceneName::Jack);
                          }});
}

void EpisodeMapDialog::OnDailyReward()
{
    TutorialOnDailyRewardClicked.Raise();
    Sound::Play(SoundName::Click);
    // The tutorial hears of this button twice: of the click before the fade, and of the load just
    // before it begins.
    BlackDialog::FadeOut({this, [this] {
                              TutorialDailyRewardStartLoad.Raise();
                              CleanupLoader::LoadScene(SceneName::DailyReward, false, false, false);
                          }});
}

void EpisodeMapDialog::OnSaleButtonClick()
{
    Sound::Play(SoundName::Click);
    SaleDialog::Instance->Show();
}

void EpisodeMapDialog::OnLikeButton()
{
    Sound::Play(SoundName::Click);
    // The text is the gem tag followed by the number, and LikeHandler pays out the same config
    // value, so a LikeReward of 5 is both promised and paid as 5.
    const std::string reward = UIOptions::GemTag + ToText(DataBase::MetagameConfig().LikeReward);
    MessageBoxDialog::Instance->Show(
        Localization::Get(StringName::LikeWindowTitle), Localization::Get(StringName::LikeWindowButton, reward),
        Localization::Get(StringName::LikeWindowDescription), {this, &EpisodeMapDialog::LikeHandler}, {.Cancel = true});
}

void EpisodeMapDialog::LikeHandler(bool result)
{
    if (!result)
        return;
    // The flag is what Setup reads to keep the button away on later openings. The button on screen
    // is switched off separately below, as Setup does not run again here.
    Profile::Data().FacebookLiked = true;
    Profile::ChangeDiamonds(DataBase::MetagameConfig().LikeReward, CustomAnalytics::FacebookLike, "");
    CustomAnalytics::Log(CustomAnalytics::FacebookLike);
    FacebookLikeButton->SetActive(false);
    Device::Current().OpenUrl(Localization::Get(StringName::LikeWindowLink));
}

void EpisodeMapDialog::OnVipSubscription()
{
    Sound::Play(SoundName::Click);
    // Membership is tested first, so the timer matters to members only. A member with 0 left gets
    // the case, one with 600 left gets the panel at the button's anchor, and everyone else gets
    // the subscription offer.
    if (!Profile::IsVip())
        VipSubscriptionDialog::Instance->Show();
    else if (Profile::Data().TimeToVipCase == 0)
        VipDetectiveCaseDialog::Instance->Show();
    else
        VipPanel->Show(VipButton->Anchor->WorldPosition());
}

void EpisodeMapDialog::OnReputation()
{
    Sound::Play(SoundName::Click);
    ReputationPanel->Show(ReputationButton->Anchor->WorldPosition());
}

void EpisodeMapDialog::OnInviteFriends()
{
    Sound::Play(SoundName::Click);
    InviteFriendsDialog::Instance->Show();
}

void EpisodeMapDialog::OnOptions()
{
    Sound::Play(SoundName::Click);
    OptionsDialog::Instance->Show();
}
}
