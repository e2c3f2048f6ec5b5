/*
 * Signs the player in to the user service with a Google or Facebook token, either at start for the
 * network in the record or when the player binds an account. Both ways wait on the same pair of
 * service events through AwaitAnswer, and _LoggingIn holds a binding back until the login at start
 * is answered. A binding then stores the account through Bind and SignIn, raises its event and
 * starts the synchronization. Logout turns the record back into a guest's.
 */
#include "Scripts/Services/Account/ProfileManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunReset.h"
#include "Platform/Clock.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Account/AvatarManager.h"
#include "Scripts/Services/Social/FacebookManager.h"
#include "Scripts/Services/Social/GooglePlayGamesManager.h"
#include "Scripts/Services/Web/UserServiceApiProvider.h"
#include "Scripts/Services/Web/WebServicesManager.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
constexpr double SecondsPerDay = 86400;

// _User is static and so outlives the component; it has to be cleared separately.
const RunReset Reset([] { ProfileManager::SetUser(std::nullopt); });

// The save holds the day of the last login as "MM/dd/yyyy".
std::string Today()
{
    // Cuts the parts out by position: a text that starts with "2024-03-07" gives "03/07/2024".
    const std::string now = Clock::Current().LocalTime().ToText();
    return Format("{0}/{1}/{2}", now.substr(5, 2), now.substr(8, 2), now.substr(0, 4));
}

// Turns "03/07/2024" into "2024-03-07T00:00:00", the midnight that starts that day. Text of
// another length or without the slashes, such as the empty text of a record with no login yet,
// gives no day.
std::optional<DateTime> ParseDay(const std::string& text)
{
    if (text.size() != 10 || text[2] != '/' || text[5] != '/')
        return std::nullopt;
    return DateTime::Parse(Format("{0}-{1}-{2}T00:00:00", text.substr(6), text.substr(0, 2), text.substr(3, 2)));
}

// The panels take an empty error for success, and a server's error may well have no text.
std::string BindingError(const std::string& error)
{
    return error.empty() ? Localization::Get(StringName::FacebookMessage) : error;
}

// The stored server time belongs to one account's copy. Kept for another account, it could pass for newer than that
// account's copy, which the next synchronization would then overwrite unasked.
void SetPlayerID(const std::string& id)
{
    ProfileData& data = Profile::Data();
    // The new id is stored in either case, and the exchange hands back the old one to compare.
    // Signing in again with the same id keeps the server time.
    if (std::exchange(data.PlayerID, id) != id)
        data.TimestampServer = 0;
}
}

bool ProfileManager::IsGoogleBound()
{
    return GooglePlayGamesManager::Instance->IsLoggedIn();
}

bool ProfileManager::IsFacebookBound()
{
    return FacebookManager::Instance->IsLoggedIn();
}

bool ProfileManager::IsProfileOutdated()
{
    const std::optional<DateTime> lastLogin = ParseDay(Profile::Data().LastUpdated.value_or(""));
    // Counted from the midnight of the login day, whatever the hour of the login: one on the 7th
    // holds through the 8th and is outdated when the 9th begins. A day that is missing or can't be
    // read counts as outdated too.
    return !lastLogin || lastLogin->ToSeconds() + 2 * SecondsPerDay <= Clock::Current().WallTime();
}

void ProfileManager::OnCreated()
{
    // The login at start waits for Facebook's set-up even when the record names Google, as Login
    // may ask either manager.
    FacebookManager::OnInitialized.Add(this, &ProfileManager::Login);
}

void ProfileManager::Login()
{
    const SocialNetworkType network = Profile::Data().SocialNetworkType;
    if (network == SocialNetworkType::Google && IsGoogleBound())
        LoadProfileWithGoogle();
    else if (network == SocialNetworkType::Google)
        GooglePlayGamesManager::Instance->Login({this, [this](bool, const std::string&) { LoadProfileWithGoogle(); }});
    else if (network == SocialNetworkType::Facebook && IsFacebookBound())
        LoadProfileWithFacebook();
    else if (network == SocialNetworkType::Facebook)
    {
        // Added before the call, so an answer that comes at once isn't missed.
        FacebookManager::OnLogined.Add(this, &ProfileManager::FacebookLoginHandler);
        FacebookManager::Instance->Login();
    }
}

void ProfileManager::FacebookLoginHandler(bool)
{
    // Facebook's login event also serves the binding. Left in place, this handler would run on
    // that login as well.
    FacebookManager::OnLogined.Remove(this, &ProfileManager::FacebookLoginHandler);
    LoadProfileWithFacebook();
}

void ProfileManager::LoadProfileWithGoogle()
{
    if (!IsGoogleBound())
        return;
    // Without a token there is nothing to show the user service, so the network's session is
    // ended. The record keeps its network, and the next Login tries again.
    if (const std::string token = GooglePlayGamesManager::Instance->Token(); !token.empty())
        LoadProfile(UserServiceApiProvider::Google, token);
    else
        GooglePlayGamesManager::Instance->Logout();
}

void ProfileManager::LoadProfileWithFacebook()
{
    if (!IsFacebookBound())
        return;
    if (const std::string token = FacebookManager::Instance->Token(); !token.empty())
        LoadProfile(UserServiceApiProvider::Facebook, token);
    else
        FacebookManager::Instance->Logout();
}

void ProfileManager::LoadProfile(const std::string& provider, const std::string& token)
{
    UserServiceApiProvider& service = *WebServicesManager::Instance->UserService;
    // Set before the request and cleared by both answer handlers. If either left it set,
    // ExchangeToken would wait forever.
    _LoggingIn = true;
    AwaitAnswer(service.AuthSuccessEvent, &ProfileManager::OnAuthSuccess, service.AuthErrorEvent,
                &ProfileManager::OnAuthError);
    // A recent login needs only the stored id. With no id, or an outdated one, the account is
    // found anew from the social token.
    if (const auto id = Profile::PlayerID(); id && !IsProfileOutdated())
        service.LoginWithId(*id);
    else
        service.CreateAccountFromSocial(provider, token);
}

void ProfileManager::OnAuthSuccess(const UserDTO& user)
{
    _LoggingIn = false;
    // The player may have signed out while the answer was on its way.
    if (Profile::Data().SocialNetworkType == SocialNetworkType::None)
        return;
    SignIn(user);
    AvatarManager::Instance->Load(user.image);
}

void ProfileManager::OnAuthError(const std::string& error)
{
    _LoggingIn = false;
    Log::Error("Auth error: {0}", error);
}

void ProfileManager::BindGoogle()
{
    GooglePlayGamesManager::Instance->Login({this, &ProfileManager::GoogleLoginCallback});
}

void ProfileManager::GoogleLoginCallback(bool success, const std::string& error)
{
    if (!success)
    {
        // Turned down or cancelled by the player: the sign-in's own box tells them.
        Log::Warning("Can't login: {0}", error);
        return BindGoogleEvent.Raise(error, nullptr);
    }
    const std::string token = GooglePlayGamesManager::Instance->Token();
    if (token.empty())
    {
        GooglePlayGamesManager::Instance->Logout();
        const std::string noToken = "Can't get Google auth token";
        Log::Error(noToken);
        return BindGoogleEvent.Raise(noToken, nullptr);
    }
    StartRoutine(ExchangeToken(UserServiceApiProvider::Google, token, &ProfileManager::OnGoogleBindSuccess,
                               &ProfileManager::OnGoogleBindError));
}

void ProfileManager::OnGoogleBindSuccess(const UserDTO& answer)
{
    // A copy, because the answer is const and the games service's name replaces the one in it. The
    // picture is replaced only if the answer has none.
    UserDTO user = answer;
    user.nickname = GamesService::Current().DisplayName();
    if (user.image.empty())
        user.image = GamesService::Current().PictureUrl();

    const bool newAccount = Bind(user, SocialNetworkType::Google);
    // The pointer is to a local, so listeners must copy what they want to keep.
    BindGoogleEvent.Raise("", &user);
    Profile::AchievementsData().UpdateGooglePlayAchievements();
    SaveOrLoadProfile(newAccount, true, nullptr);
}

void ProfileManager::OnGoogleBindError(const std::string& error)
{
    Log::Warning("Google Auth Error: {0}", error);
    BindGoogleEvent.Raise(BindingError(error), nullptr);
}

void ProfileManager::BindFacebook()
{
    FacebookManager::OnLogined.Add(this, &ProfileManager::FacebookBindHandler);
    FacebookManager::Instance->Login();
}

void ProfileManager::FacebookBindHandler(bool loggedIn)
{
    FacebookManager::OnLogined.Remove(this, &ProfileManager::FacebookBindHandler);
    // A failed login raises the event as well, so that whoever began the binding gets an end to
    // it.
    if (!loggedIn)
        return BindFacebookEvent.Raise(Localization::Get(StringName::FacebookMessage), nullptr);

    const std::string token = FacebookManager::Instance->Token();
    if (token.empty())
    {
        FacebookManager::Instance->Logout();
        return BindFacebookEvent.Raise("Can't get Facebook auth token", nullptr);
    }
    StartRoutine(ExchangeToken(UserServiceApiProvider::Facebook, token, &ProfileManager::OnFacebookBindSuccess,
                               &ProfileManager::OnFacebookBindError));
}

void ProfileManager::OnFacebookBindSuccess(const UserDTO& user)
{
    Profile::Data().FacebookRewarded = true;
    const bool newAccount = Bind(user, SocialNetworkType::Facebook);
    BindFacebookEvent.Raise("", &user);
    SaveOrLoadProfile(newAccount, true, nullptr);
}

void ProfileManager::OnFacebookBindError(const std::string& error)
{
    Log::Warning("Facebook Auth Error: {0}", error);
    BindFacebookEvent.Raise(BindingError(error), nullptr);
}

// Takes its strings by value: the routine may still be waiting after the caller's own token is
// gone.
Routine ProfileManager::ExchangeToken(std::string provider, std::string token, UserHandler onSuccess,
                                      ErrorHandler onError)
{
    // The login at start answers through the same events, and its account must not be taken for this one.
    co_await Until([this] { return !_LoggingIn; });
    UserServiceApiProvider& service = *WebServicesManager::Instance->UserService;
    AwaitAnswer(service.AuthSuccessEvent, onSuccess, service.AuthErrorEvent, onError);
    service.CreateAccountFromSocial(provider, token);
}

// Returns whether this is another account than the record had.
bool ProfileManager::Bind(const UserDTO& user, SocialNetworkType network)
{
    // Compared before SignIn overwrites the stored id. Binding "A" over "guest" gives true, and
    // binding "A" again gives false.
    const bool newAccount = Profile::Data().PlayerID != user.id;
    SignIn(user);
    Profile::Data().SocialNetworkType = network;
    // -1 goes with the social account's picture, which is loaded next; Logout looks for this
    // value.
    Profile::SetAvatar(-1);
    AvatarManager::Instance->Load(user.image);
    return newAccount;
}

void ProfileManager::SignIn(const UserDTO& user)
{
    _User = user;
    // Goes through SetPlayerID and not a plain assignment, so that a change of account also drops
    // the old server time.
    SetPlayerID(user.id);
    Profile::Data().Region = user.region;
    // Starts the span that IsProfileOutdated measures anew.
    Profile::Data().LastUpdated = Today();
}

void ProfileManager::Logout()
{
    // The social picture goes with the account, so a player who used it falls back to avatar 0.
    // Another chosen avatar stays.
    if (Profile::Avatar() == -1)
        Profile::SetAvatar(0);
    SetPlayerID("guest");
    // Also makes OnAuthSuccess drop an answer that is still on its way, which would otherwise sign
    // the player in again.
    Profile::Data().SocialNetworkType = SocialNetworkType::None;
    AvatarManager::Instance->AvatarSprite = {};
    _User.reset();

    if (IsFacebookBound())
        FacebookManager::Instance->Logout();
    else if (IsGoogleBound())
        GooglePlayGamesManager::Instance->Logout();
}
}
