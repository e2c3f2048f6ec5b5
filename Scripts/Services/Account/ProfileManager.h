// The player's account. A guest binds a social account, is signed in to it again at every start, and from then on has
// a cloud copy of the progress that scene changes keep up to date. When another device has written the copy, the
// player chooses between the two.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Services/Web/UserDTO.h"

namespace Lanternfold
{
enum class SocialNetworkType;
struct ProfileData;

class ProfileManager : public Singleton<ProfileManager>
{
public:
    // The result of a binding: an empty text and the user, or the error and no user.
    using BindEvent = Event<const std::string&, const UserDTO*>;
    static inline BindEvent BindGoogleEvent;
    static inline BindEvent BindFacebookEvent;

    // Signing in (ProfileManager.cpp)

    // The signed-in player's record on the user service, or null.
    static UserDTO* User() { return _User ? &*_User : nullptr; }
    static void SetUser(std::optional<UserDTO> user) { _User = std::move(user); }
    static bool IsGoogleBound();
    static bool IsFacebookBound();
    // The last login was before yesterday, so the stored id is no longer trusted.
    static bool IsProfileOutdated();

    void Login();
    void BindGoogle();
    void BindFacebook();
    void Logout();

    // The cloud copy (ProfileManagerSync.cpp)

    // The callback comes exactly once. It gets true when the player took the cloud copy: the game is then on its way
    // to another scene, and the caller must not go on with its own change.
    void SaveOrLoadProfile(bool newAccount, bool ignoreLocalIntervalTime, Callback<bool> callback);

protected:
    void OnCreated() override;

private:
    using UserHandler = void (ProfileManager::*)(const UserDTO&);
    using ErrorHandler = void (ProfileManager::*)(const std::string&);

    // Listens for the next answer of one operation, and for no later one.
    template <class... Values>
    void AwaitAnswer(Event<Values...>& success, void (ProfileManager::*onSuccess)(Values...),
                     Event<const std::string&>& error, ErrorHandler onError)
    {
        const auto once = [this, &success, &error](auto handler) {
            return [this, &success, &error, handler](auto... values) {
                success.RemoveAllOf(this);
                error.RemoveAllOf(this);
                (this->*handler)(values...);
            };
        };
        success.Add(this, once(onSuccess));
        error.Add(this, once(onError));
    }

    void LoadProfileWithGoogle();
    void LoadProfileWithFacebook();
    void FacebookLoginHandler(bool loggedIn);
    void LoadProfile(const std::string& provider, const std::string& token);
    void OnAuthSuccess(const UserDTO& user);
    void OnAuthError(const std::string& error);

    void GoogleLoginCallback(bool success, const std::string& error);
    void OnGoogleBindSuccess(const UserDTO& user);
    void OnGoogleBindError(const std::string& error);
    void FacebookBindHandler(bool loggedIn);
    void OnFacebookBindSuccess(const UserDTO& user);
    void OnFacebookBindError(const std::string& error);
    Routine ExchangeToken(std::string provider, std::string token, UserHandler onSuccess, ErrorHandler onError);
    bool Bind(const UserDTO& user, SocialNetworkType network);
    static void SignIn(const UserDTO& user);

    void UserProgressTimestampReceivedHandler(std::int64_t time);
    void SaveToServer();
    void UserProgressSavedHandler(std::int64_t time);
    void LoadFromServer();
    void UserProgressLoadedHandler(std::int64_t time, int version, const std::string& progress);
    void SyncErrorHandler(const std::string& error);
    void ShowLoadProfileDialog(const ProfileData& cloud);
    void ShowLoadProfileCallback(bool result);
    void CallCallback(bool loadProfile);

    static inline std::optional<UserDTO> _User;
    bool _LoggingIn = false;
    Callback<bool> _Callback;
    bool _NewAccount = false;
    // Whose copy is being synchronized.
    std::string _SyncedID;
};
}
