/*
 * Shows and changes what the user service keeps about a player: progress, flags, nickname, segment
 * and notification id. OnStarted joins every answer to the text on the screen, with a caption
 * where there is a value to show. The requests that need a number or a second field are built
 * here; the simpler ones go through Ask in the header.
 */
#include "Scripts/Services/Console/UserDataTestScreen.h"

#include "Engine/Serialization/Serializer.h"

namespace Lanternfold
{
void UserDataTestScreen::OnStarted()
{
    // Sets UserApiProvider, which the next line dereferences.
    WebServicesTestScreen::OnStarted();
    UserServiceApiProvider& api = *UserApiProvider;
    const auto asText = [](const auto& value) { return ToText(value); };
    // The parameters must match the values the event carries, in the same order, since Display
    // passes them on one by one.
    const auto describeProgress = [](std::int64_t updatedAt, int version, const std::string& progress) {
        return Format("Updated at: {0}\nVersion: {1}\nProgress: {2}", updatedAt, version, progress);
    };

    Display(api.UserProgressSavedEvent, api.UserProgressSaveErrorEvent, "Player progress updated at:", asText);
    // Uses the same caption as a save, so the two answers look alike apart from the time they
    // show.
    Display(api.UserProgressTimestampReceivedEvent, api.UserProgressTimestampErrorEvent,
            "Player progress updated at:", asText);
    Display(api.UserProgressLoadedEvent, api.UserProgressLoadErrorEvent, "Player progress:", describeProgress);
    Display(api.ReferralReceivedEvent, api.ReferralErrorEvent,
            "Referral info:", [](const ReferralDTO& referral) { return ToJson(referral); });
    Display(api.TestSegmentReceivedEvent, api.TestSegmentErrorEvent, "Player segment:", asText);
    Display(api.OneSignalIdLoadedEvent, api.OneSignalIdLoadErrorEvent, "OneSignal ID:", asText);
    // These events are joined without a caption, so a success shows a plain confirmation.
    Display(api.LoggingFlagSetEvent, api.LoggingFlagErrorEvent);
    Display(api.TestFlagSetEvent, api.TestFlagErrorEvent);
    Display(api.OneSignalIdSavedEvent, api.OneSignalIdSaveErrorEvent);
    Display(api.UserNicknameSetEvent, api.UserNicknameErrorEvent);
    Display(api.CustomRequestSuccessEvent, api.CustomRequestErrorEvent);
}

void UserDataTestScreen::OnSaveUserProgress()
{
    if (!RequirePlayerId())
        return;
    // The progress itself is not checked: an empty field is sent as empty progress.
    if (const auto version = RequireNumber<int>(VersionInput, "Version"))
        UserApiProvider->SaveUserProgress(PlayerId(), *version, ProgressInput->Text());
}

void UserDataTestScreen::OnSetOneSignalID()
{
    if (RequirePlayerId() && Require(OneSignalInput, "OneSignal Id is required"))
        UserApiProvider->SetOneSignalID(PlayerId(), OneSignalInput->Text());
}

void UserDataTestScreen::OnLevelVipSubscription()
{
    if (!RequirePlayerId())
        return;
    // The level is required but the nickname is not, so an empty nickname goes out with the rest.
    // Fields of the record that aren't named here keep their defaults.
    if (const auto level = RequireNumber<int>(LevelInput, "level"))
        UserApiProvider->SetCustomFields(PlayerId(),
                                         {.nickname = NickNameInput->Text(), .subscriptionVIP = true, .level = *level});
}

void UserDataTestScreen::OnClearAllFields()
{
    WebServicesTestScreen::OnClearAllFields();
    for (const auto& field : {ProgressInput, NickNameInput, OneSignalInput})
        field->SetText("");
}
}
