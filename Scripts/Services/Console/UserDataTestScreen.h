// The developer console's screen for what the user service stores about one player.
#pragma once

#include "Scripts/Services/Console/WebServicesTestScreen.h"

namespace Lanternfold
{
// Works wholly through the base's UserApiProvider, which is set once the screen has started.
class UserDataTestScreen : public WebServicesTestScreen
{
public:
    Ref<InputField> ProgressInput;
    // Must hold a whole number before progress can be saved.
    Ref<InputField> VersionInput;
    Ref<InputField> OneSignalInput;
    Ref<InputField> NickNameInput;
    Ref<InputField> LevelInput;

    void OnSaveUserProgress();
    void OnLoadUserProgress() { Ask(&UserServiceApiProvider::LoadUserProgress); }
    void OnGetUserProgressTimestamp() { Ask(&UserServiceApiProvider::GetUserProgressTimestamp); }
    void OnGetReferral() { Ask(&UserServiceApiProvider::GetReferral); }
    void OnGetTestSegment() { Ask(&UserServiceApiProvider::GetTestSegment); }
    void OnSetOneSignalID();
    void OnGetOneSignalID() { Ask(&UserServiceApiProvider::GetOneSignalID); }
    // Only the player id is checked, so an empty field sends an empty nickname.
    void OnSetNickname() { Ask(&UserServiceApiProvider::SetUserNickname, NickNameInput->Text()); }
    void OnEnableTest() { Ask(&UserServiceApiProvider::SetTestFlag, true); }
    void OnDisableTest() { Ask(&UserServiceApiProvider::SetTestFlag, false); }
    void OnEnableLog() { Ask(&UserServiceApiProvider::SetLoggingFlag, true); }
    void OnDisableLog() { Ask(&UserServiceApiProvider::SetLoggingFlag, false); }
    // Makes the player a VIP of that level, under the nickname in its field.
    void OnLevelVipSubscription();
    void OnClearAllFields() override;

protected:
    void OnStarted() override;

private:
    // Calls a member function of the user service with the player id put in front of the given
    // values, and sends nothing without an id. OnEnableTest, for one, ends as
    // SetTestFlag(PlayerId(), true). A new request fits here if its first parameter is the player
    // id and its other values need no check.
    template <class Operation, class... Values>
    void Ask(Operation operation, const Values&... values)
    {
        if (RequirePlayerId())
            std::invoke(operation, *UserApiProvider, PlayerId(), values...);
    }
};
}
