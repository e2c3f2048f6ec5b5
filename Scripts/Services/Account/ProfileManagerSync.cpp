/*
 * Decides whether the player's progress goes up to the cloud or comes down from it, by comparing
 * the server's timestamp with the one kept in the profile. Every request is answered through a
 * success and an error event, so control passes from handler to handler: timestamp first, then
 * save or load, and after a load a dialog. _SyncedID names the account in all of these requests.
 * The UI stays blocked while an answer is awaited, and each path ends in CallCallback, which gets
 * true only if the player chose the cloud copy.
 */
#include "Scripts/Services/Account/ProfileManager.h"

#include "Engine/Core/Log.h"
#include "Platform/Device.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Account/ProfileLoader.h"
#include "Scripts/Services/Web/UserServiceApiProvider.h"
#include "Scripts/Services/Web/WebServicesManager.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Dialogs/UIManager.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
// The version of the wrapping; the record inside carries its own.
constexpr int CloudFormVersion = 1;

UserServiceApiProvider& UserService()
{
    return *WebServicesManager::Instance->UserService;
}

std::string ProgressLine(const ProfileData& data)
{
    return Format(Localization::Get(StringName::UserProgess), UIOptions::ExpTag, data.Level, UIOptions::CoinTag,
                  data.Coins, UIOptions::GemTag, data.Diamonds, data.ActiveEpisodeIndex);
}
}

void ProfileManager::SaveOrLoadProfile(bool newAccount, bool ignoreLocalIntervalTime, Callback<bool> callback)
{
    // Stored before the checks below, because their early exits also answer through CallCallback.
    _Callback = std::move(callback);
    _NewAccount = newAccount;
    ProfileData& data = Profile::Data();
    if (data.SocialNetworkType == SocialNetworkType::None || !Profile::PlayerID() ||
        !Device::Current().IsInternetReachable())
        return CallCallback(false);

    // The stamp moves only when an attempt gets through, so a refused one does not lengthen the
    // wait. With an interval of 60, a call 30 after the last stamp is refused and one 60 after it
    // passes. A call that ignores the interval leaves the stamp alone.
    if (!ignoreLocalIntervalTime)
    {
        const double now = Globals::GetGlobalTime();
        if (now - data.TimestampLocal < DataBase::MetagameConfig().MinLoadSaveInterval)
            return CallCallback(false);
        data.TimestampLocal = now;
    }

    // Copied because the profile may hold another PlayerID by the time an answer arrives;
    // UserProgressSavedHandler compares the two.
    _SyncedID = data.PlayerID;
    UIManager::Block(true);
    AwaitAnswer(UserService().UserProgressTimestampReceivedEvent, &ProfileManager::UserProgressTimestampReceivedHandler,
                UserService().UserProgressTimestampErrorEvent, &ProfileManager::SyncErrorHandler);
    UserService().GetUserProgressTimestamp(_SyncedID);
}

void ProfileManager::UserProgressTimestampReceivedHandler(std::int64_t time)
{
    Log::Info("UserProgressTimestampReceivedHandler");
    if (_NewAccount && time == 0)
    {
        Log::Info("The account has no cloud copy yet: this device's progress goes up with the next scene change");
        UIManager::Unblock();
        return CallCallback(false);
    }
    // Equal stamps mean an upload: 500 here and 500 on the server saves, 500 here and 700 there
    // loads. A new account with a cloud copy goes to the load whatever its local stamp says.
    if (!_NewAccount && Profile::Data().TimestampServer >= time)
        SaveToServer();
    else
        LoadFromServer();
}

// Expects the UI to be blocked already, since both of its answer handlers unblock it.
void ProfileManager::SaveToServer()
{
    AwaitAnswer(UserService().UserProgressSavedEvent, &ProfileManager::UserProgressSavedHandler,
                UserService().UserProgressSaveErrorEvent, &ProfileManager::SyncErrorHandler);
    UserService().SaveUserProgress(_SyncedID, CloudFormVersion, Profile::SaveToCompressedString(true));
}

void ProfileManager::UserProgressSavedHandler(std::int64_t time)
{
    Log::Info("UserProgressSavedHandler");
    // The server's time is taken over only if the profile still belongs to the account that was
    // saved. The next comparison then starts from this upload.
    if (Profile::Data().PlayerID == _SyncedID)
        Profile::Data().TimestampServer = time;
    Profile::Save(true);
    UIManager::Unblock();
    CallCallback(false);
}

void ProfileManager::LoadFromServer()
{
    AwaitAnswer(UserService().UserProgressLoadedEvent, &ProfileManager::UserProgressLoadedHandler,
                UserService().UserProgressLoadErrorEvent, &ProfileManager::SyncErrorHandler);
    UserService().LoadUserProgress(_SyncedID);
}

void ProfileManager::UserProgressLoadedHandler(std::int64_t time, int version, const std::string& progress)
{
    Log::Info("UserProgressLoadedHandler");
    ProfileData cloud;
    try
    {
        // Parsed into a separate object, so an unreadable copy leaves the current profile and the
        // ProfileLoader fields untouched.
        cloud = Profile::GetProfileData(version, progress);
    }
    catch (const SerializationError& failure)
    {
        return SyncErrorHandler(Format("The cloud copy cannot be read: {0}", failure.what()));
    }
    // The loader gets the raw text with its version and time; the parsed copy only feeds the
    // dialog. They are set before the question is asked because ProfileLoader::Load takes no
    // arguments.
    ProfileLoader::Version = version;
    ProfileLoader::Buffer = progress;
    ProfileLoader::TimestampServer = time;
    UIManager::Unblock();
    ShowLoadProfileDialog(cloud);
}

void ProfileManager::SyncErrorHandler(const std::string& error)
{
    Log::Error("{0}", error);
    UIManager::Unblock();
    CallCallback(false);
}

// Shows the cloud progress first, then the warning with this device's progress in it. The local
// line closes the red tag and opens it again, so the tags stay paired.
void ProfileManager::ShowLoadProfileDialog(const ProfileData& cloud)
{
    using namespace UIOptions;
    // The warning is red, but for the line about this device inside it.
    const std::string localLine = Format("\n{0}{1}{2}\n", ColorEndTag, ProgressLine(Profile::Data()), ColorRedTag);
    const std::string warning = Format(Localization::Get(StringName::SavedVersionDescription2), localLine);
    const std::string message =
        Format("{0}\n{1}\n\n{2}{3}{4}\n\n{5}", Localization::Get(StringName::SavedVersionDescription1),
               ProgressLine(cloud), ColorRedTag, warning, ColorEndTag, Localization::Get(StringName::LoadGameTitle));

    MessageBoxDialog::Instance->Show(Localization::Get(StringName::Attention),
                                     Localization::Get(StringName::LoadGameButton), message,
                                     {this, &ProfileManager::ShowLoadProfileCallback},
                                     {.Border = false,
                                      .AllowFullscreenOK = false,
                                      .RedCancel = true,
                                      .RedCancelCaption = Localization::Get(StringName::CancelButton)});
}

void ProfileManager::ShowLoadProfileCallback(bool result)
{
    // Declining keeps the local progress and writes it over the cloud copy. The UI was unblocked
    // for the dialog, so it is blocked again for the upload.
    if (!result)
    {
        UIManager::Block(true);
        return SaveToServer();
    }
    // The caller hears of the load before it begins. With a BlackDialog the load is handed to the
    // fade, otherwise it runs at once.
    CallCallback(true);
    if (BlackDialog::Instance)
        BlackDialog::FadeOut(ProfileLoader::Load);
    else
        ProfileLoader::Load();
}

void ProfileManager::CallCallback(bool loadProfile)
{
    // The member is emptied before the call, so a callback that starts another sync can store its
    // own without losing it.
    std::exchange(_Callback, nullptr)(loadProfile);
}
}
