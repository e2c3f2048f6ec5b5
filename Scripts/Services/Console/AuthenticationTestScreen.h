// The developer console's screen for creating accounts, logging in, and binding a social account.
#pragma once

#include "Engine/UI/Dropdown.h"
#include "Scripts/Services/Console/WebServicesTestScreen.h"

namespace Lanternfold
{
// UserApiProvider from the base serves all the requests here, so this screen keeps no provider of
// its own.
class AuthenticationTestScreen : public WebServicesTestScreen
{
public:
    Ref<InputField> ReferralKeyInput;
    Ref<Dropdown> SocialDropdown;
    Ref<Image> AvatarImage;
    // Filled by hand or by OnGetSocialToken.
    Ref<InputField> TokenInput;

    void OnCreateGuest();
    void OnCreateFromSocial();
    void OnLoginWithId();
    void OnLoginWithSocial();
    void OnBindSocial();
    void OnUnbindSocial();
    void OnGetSocialToken();
    void OnClearAllFields() override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnFacebookLogin(bool loggedIn);
    void OnGoogleLogin(bool success, const std::string& error);
    void ShowAvatar(const Sprite& picture);
    bool RequirePlayerAndToken();
    // The reference points into the dropdown's own options, so it must not be kept after they are
    // replaced. A value outside the options makes at() throw.
    const std::string& Network() const { return SocialDropdown->Options().at(SocialDropdown->Value()); }
};
}
