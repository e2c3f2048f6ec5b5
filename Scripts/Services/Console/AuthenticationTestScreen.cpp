/*
 * Sends account requests built from the console's fields and shows what comes back. The buttons
 * that need an id or a token check for it first, then call UserApiProvider, whose answers arrive
 * through the events joined in OnStarted. OnGetSocialToken fills TokenInput from the chosen
 * network's own login, and the requests that name a network then send that token.
 */
#include "Scripts/Services/Console/AuthenticationTestScreen.h"

#include "Engine/Core/Log.h"
#include "Scripts/Services/Account/AvatarManager.h"
#include "Scripts/Services/Social/FacebookManager.h"
#include "Scripts/Services/Social/GooglePlayGamesManager.h"

namespace Lanternfold
{
void AuthenticationTestScreen::OnCreated()
{
    // Network() hands the chosen text straight to the service, so the options must be the names
    // that UserServiceApiProvider itself defines.
    SocialDropdown->SetOptions({UserServiceApiProvider::Facebook, UserServiceApiProvider::Google});
    TokenInput->Masked = true;
}

void AuthenticationTestScreen::OnStarted()
{
    // The base fills in UserApiProvider, which the next lines dereference, so it has to run first.
    WebServicesTestScreen::OnStarted();
    Display(UserApiProvider->AuthSuccessEvent, UserApiProvider->AuthErrorEvent);
    Display(UserApiProvider->SocialBindSuccessEvent, UserApiProvider->SocialBindErrorEvent);
    Display(UserApiProvider->SocialUnbindSuccessEvent, UserApiProvider->SocialUnbindErrorEvent);
    ShowAvatar(AvatarManager::Instance->AvatarSprite);
    AvatarManager::Instance->AvatarLoaded.Add(this, &AuthenticationTestScreen::ShowAvatar);
}

void AuthenticationTestScreen::OnCreateGuest()
{
    // The referral key is not checked: an empty field is sent as it is.
    UserApiProvider->CreateGuestAccount(ReferralKeyInput->Text());
}

void AuthenticationTestScreen::OnCreateFromSocial()
{
    if (Require(TokenInput, "Authentication token from social network required"))
        UserApiProvider->CreateAccountFromSocial(Network(), TokenInput->Text());
}

void AuthenticationTestScreen::OnLoginWithId()
{
    if (RequirePlayerId())
        UserApiProvider->LoginWithId(PlayerId());
}

void AuthenticationTestScreen::OnLoginWithSocial()
{
    if (RequirePlayerAndToken())
        UserApiProvider->LoginWithSocial(PlayerId(), Network(), TokenInput->Text());
}

void AuthenticationTestScreen::OnBindSocial()
{
    if (RequirePlayerAndToken())
        UserApiProvider->BindSocial(PlayerId(), Network(), TokenInput->Text());
}

void AuthenticationTestScreen::OnUnbindSocial()
{
    if (RequirePlayerId())
        UserApiProvider->UnbindSocial(PlayerId());
}

// Every choice other than Facebook goes to Google Play Games, so a third network in the dropdown
// would need its own branch here.
void AuthenticationTestScreen::OnGetSocialToken()
{
    if (Network() == UserServiceApiProvider::Facebook)
    {
        // Somebody who is logged in already is answered at once.
        FacebookManager::OnLogined.Add(this, &AuthenticationTestScreen::OnFacebookLogin);
        FacebookManager::Instance->Login();
    }
    else if (GooglePlayGamesManager::Instance->IsLoggedIn())
        OnGoogleLogin(true, "");
    else
        GooglePlayGamesManager::Instance->Login({this, &AuthenticationTestScreen::OnGoogleLogin});
}

void AuthenticationTestScreen::OnClearAllFields()
{
    WebServicesTestScreen::OnClearAllFields();
    TokenInput->SetText("");
    ReferralKeyInput->SetText("");
    ShowAvatar({});
}

void AuthenticationTestScreen::OnFacebookLogin(bool loggedIn)
{
    // The event is static and outlives this request, so the listener goes before either outcome is
    // handled. Left in place, a later Facebook login from elsewhere would overwrite TokenInput.
    FacebookManager::OnLogined.Remove(this, &AuthenticationTestScreen::OnFacebookLogin);
    if (!loggedIn)
        return HandleError("Facebook login error");
    TokenInput->SetText(FacebookManager::Instance->Token());
    Log::Info("Got Facebook token");
}

void AuthenticationTestScreen::OnGoogleLogin(bool success, const std::string&)
{
    if (!success)
        return HandleError("Google login error");
    TokenInput->SetText(GooglePlayGamesManager::Instance->Token());
    Log::Info("Got Google token");
}

void AuthenticationTestScreen::ShowAvatar(const Sprite& picture)
{
    AvatarImage->Picture = picture;
    // An empty Sprite turns the image off, which is how OnClearAllFields hides the avatar.
    AvatarImage->SetEnabled(bool(picture));
}

bool AuthenticationTestScreen::RequirePlayerAndToken()
{
    return RequirePlayerId() && Require(TokenInput, "Authentication token from social network is required");
}
}
