/*
 * Switches the panel between the sign-in buttons and the portraits, according to the network that
 * the profile names and ProfileManager confirms. Signing in goes through AwaitBinding, which
 * blocks the interface until the answer comes and then refreshes the panel or shows an error. The
 * panel listens for a loaded account picture from Show until it is disabled.
 */
#include "Scripts/Features/Player/PlayerPanel.h"

#include "Scripts/App/Globals.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Account/AvatarManager.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Dialogs/UIManager.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void PlayerPanel::Show()
{
    BasePanel::Show();
    GoogleButton->SetActive(!Globals::AmazonStore);
    SetupAvatar();
    AvatarManager::Instance->AvatarLoaded.Add(this, &PlayerPanel::AvatarLoadedHandler);
    SetupSocialPanel();
}

void PlayerPanel::Hide()
{
    // The panel is hidden and the events go out only after the closing animation has ended.
    PlayClosing(Anim, {this, [this] {
                           HideAndNotify();
                           TutorialClosedEvent.Raise();
                       }});
}

void PlayerPanel::OnDisabled()
{
    // The manager may be gone already when the panel is disabled.
    if (AvatarManager::Instance)
        AvatarManager::Instance->AvatarLoaded.RemoveAllOf(this);
}

void PlayerPanel::CloseDialog()
{
    Sound::Play(SoundName::Click);
    Close();
}

void PlayerPanel::Close()
{
    if (GameAPI::Instance)
        TopDialog::Instance->HidePanel(TopDialog::PanelType::Player);
    else
        TopDialog::Instance->Hide();
}

void PlayerPanel::OnAvatar(int index)
{
    Sound::Play(SoundName::Click);
    Profile::SetAvatar(index);
    SetupAvatar();
}

void PlayerPanel::SetupAvatar()
{
    const int last = int(Avatars.size()) - 1;
    // The last cell is compared with SocialPhoto and the others with their own index. With five
    // cells, a stored choice of 3 lights cell 3, and -1 lights cell 4.
    for (int cell = 0; cell <= last; ++cell)
        Avatars[cell]->Setup(Profile::Avatar() == (cell == last ? SocialPhoto : cell));
    const Sprite& photo = AvatarManager::Instance->AvatarSprite;
    Photo->Picture = photo ? photo : TopDialog::Instance->DefaultPhoto;
    TopDialog::Instance->UpdateAvatar();
}

void PlayerPanel::AvatarLoadedHandler(const Sprite& picture)
{
    // An empty picture puts the choice back to portrait 0, so that it does not stay on an account
    // photo that is not there.
    if (!picture)
        Profile::SetAvatar(0);
    SetupAvatar();
}

void PlayerPanel::SetupSocialPanel()
{
    // A network's sign-in outlives a binding that the user service refused, so the profile must name the network too.
    const SocialNetworkType network = Profile::Data().SocialNetworkType;
    const bool facebook = network == SocialNetworkType::Facebook && ProfileManager::IsFacebookBound();
    const bool google = network == SocialNetworkType::Google && ProfileManager::IsGoogleBound();
    // The two panels are exact opposites, so one of them is always on. The profile names a single
    // network, so at most one logout button shows.
    SocialPanel->SetActive(!facebook && !google);
    AvatarPanel->SetActive(facebook || google);
    LogoutFacebook->SetActive(facebook);
    LogoutGoogle->SetActive(google);
}

void PlayerPanel::OnGoogle()
{
    Sound::Play(SoundName::Click);
    // The listener is added before the binding starts, so an answer that comes at once is not
    // missed.
    AwaitBinding(ProfileManager::BindGoogleEvent, &PlayerPanel::SetupSocialPanel);
    ProfileManager::Instance->BindGoogle();
}

void PlayerPanel::OnFacebook()
{
    Sound::Play(SoundName::Click);
    // Success closes the panel here, while a Google binding keeps it open and switches it to the
    // portraits.
    AwaitBinding(ProfileManager::BindFacebookEvent, &PlayerPanel::Close);
    ProfileManager::Instance->BindFacebook();
}

void PlayerPanel::AwaitBinding(ProfileManager::BindEvent& result, void (PlayerPanel::*bound)())
{
    UIManager::Block(true);
    result.Add(this, [this, &result, bound](const std::string& error, const UserDTO* user) {
        // Each attempt listens for one answer only. Without this, a second attempt would run the
        // handler of the first one as well.
        result.RemoveAllOf(this);
        UIManager::Unblock();
        // No error but no user either still counts as a failure, and the player gets the general
        // message in place of the error text.
        if (error.empty() && user)
        {
            SetupAvatar();
            return (this->*bound)();
        }
        MessageBoxDialog::Instance->Show(
            Localization::Get(StringName::FacebookError), Localization::Get(StringName::FacebookOK),
            error.empty() ? Localization::Get(StringName::FacebookMessage) : error, {}, {.PlainText = true});
    });
}

void PlayerPanel::OnLogout()
{
    Sound::Play(SoundName::Click);
    ProfileManager::Instance->Logout();
    // Both refreshes read the state that the logout leaves behind, so they have to follow it.
    SetupAvatar();
    SetupSocialPanel();
}
}
