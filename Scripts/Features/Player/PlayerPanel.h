// The player's own panel of the top bar. A guest binds an account here; a signed-in player picks a portrait or signs
// out.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/Features/Player/UIAvatar.h"
#include "Scripts/Services/Account/ProfileManager.h"
#include "Scripts/UI/TopBar/BasePanel.h"

namespace Lanternfold
{
class PlayerPanel : public Singleton<PlayerPanel, BasePanel>
{
public:
    // The portrait choice that stands for the social account's picture.
    static constexpr int SocialPhoto = -1;

    // What a guest sees.
    Node SocialPanel;
    Node GoogleButton;
    // What a signed-in player sees. The last of the cells holds the account's Photo.
    Node AvatarPanel;
    std::vector<Ref<UIAvatar>> Avatars;
    Ref<Image> Photo;
    Node LogoutGoogle;
    Node LogoutFacebook;

    Event<> TutorialClosedEvent;

    void Show() override;
    void Hide() override;
    void CloseDialog() override;

    void OnAvatar(int index);
    void OnGoogle();
    void OnFacebook();
    void OnLogout();

protected:
    void OnDisabled() override;

private:
    void Close();
    void SetupAvatar();
    void SetupSocialPanel();
    void AvatarLoadedHandler(const Sprite& picture);
    void AwaitBinding(ProfileManager::BindEvent& result, void (PlayerPanel::*bound)());
};
}
