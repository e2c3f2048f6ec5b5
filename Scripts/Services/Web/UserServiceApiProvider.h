// The client of the user service: accounts, the player's public fields and the cloud copy of the progress.
#pragma once

#include "Scripts/Services/Web/ApiProviderBase.h"
#include "Scripts/Services/Web/UserDTO.h"

namespace Lanternfold
{
// What GetReferral's answer is read into; the member names are its JSON keys.
struct ReferralDTO
{
    std::string referralKey;
    std::vector<std::string> invited;
};
BOOST_DESCRIBE_STRUCT(ReferralDTO, (), (referralKey, invited))

class UserServiceApiProvider : public ApiProviderBase
{
public:
    // Texts for the socialNetwork parameters. They go out unchanged under the "provider" key, and
    // no method here checks them.
    static constexpr const char* Facebook = "FACEBOOK";
    static constexpr const char* Google = "GOOGLE";

    // PlayerId() already holds the new id when this is raised, and the same goes for
    // SocialBindSuccessEvent.
    Event<const UserDTO&> AuthSuccessEvent;
    ErrorEvent AuthErrorEvent;
    Event<const UserDTO&> SocialBindSuccessEvent;
    ErrorEvent SocialBindErrorEvent;
    // Carries the record without the check for an id that sign-in and binding make, and PlayerId()
    // stays as it was.
    Event<const UserDTO&> SocialUnbindSuccessEvent;
    ErrorEvent SocialUnbindErrorEvent;
    Event<const UserDTO&> ProfileReceivedEvent;
    ErrorEvent ProfileErrorEvent;
    // Carries nothing, unlike CustomRequestSuccessEvent, although both requests go to the same
    // address.
    Event<> UserNicknameSetEvent;
    ErrorEvent UserNicknameErrorEvent;
    Event<std::int64_t> UserProgressSavedEvent; // updatedAt
    ErrorEvent UserProgressSaveErrorEvent;
    Event<std::int64_t, int, const std::string&> UserProgressLoadedEvent; // updatedAt, version, progress
    ErrorEvent UserProgressLoadErrorEvent;
    Event<std::int64_t> UserProgressTimestampReceivedEvent; // 0 when there is no copy
    // A 404 does not end here, since it counts as a missing copy and raises the event above with
    // 0. Loading the progress has no such special case.
    ErrorEvent UserProgressTimestampErrorEvent;
    Event<const ReferralDTO&> ReferralReceivedEvent;
    ErrorEvent ReferralErrorEvent;
    Event<> OneSignalIdSavedEvent;
    ErrorEvent OneSignalIdSaveErrorEvent;
    Event<const std::string&> OneSignalIdLoadedEvent;
    ErrorEvent OneSignalIdLoadErrorEvent;
    // Holds the record from the service's answer, not the fields that were sent.
    Event<const UserDTO&> CustomRequestSuccessEvent;
    ErrorEvent CustomRequestErrorEvent;
    Event<> TestFlagSetEvent;
    ErrorEvent TestFlagErrorEvent;
    Event<> LoggingFlagSetEvent;
    ErrorEvent LoggingFlagErrorEvent;
    Event<const std::string&> TestSegmentReceivedEvent;
    ErrorEvent TestSegmentErrorEvent;

    UserServiceApiProvider() : ApiProviderBase("User") {}

    // Of the last successful authentication or binding.
    const std::string& PlayerId() const { return _PlayerId; }

    // These four share AuthSuccessEvent and AuthErrorEvent.
    void CreateGuestAccount(const std::string& referralKey);
    // The network comes before the token here and in the two methods below that take both. All are
    // strings, so a swap would compile.
    void CreateAccountFromSocial(const std::string& socialNetwork, const std::string& token);
    void LoginWithId(const std::string& id);
    void LoginWithSocial(const std::string& id, const std::string& socialNetwork, const std::string& token);

    void BindSocial(const std::string& id, const std::string& socialNetwork, const std::string& token);
    void UnbindSocial(const std::string& id);
    void GetProfile(const std::string& id);
    void SetUserNickname(const std::string& id, const std::string& nickname);
    // Sends only the display name, image, VIP flag, level and avatar index; changes to other
    // fields of the record are not sent.
    void SetCustomFields(const std::string& id, const UserDTO& user);

    // The version and the times are only carried. Nothing in this class compares them, so choosing
    // between the local and the cloud copy is left to the caller.
    void SaveUserProgress(const std::string& id, int version, const std::string& progress);
    void LoadUserProgress(const std::string& id);
    void GetUserProgressTimestamp(const std::string& id);

    void GetReferral(const std::string& id);
    void GetTestSegment(const std::string& id);
    void SetOneSignalID(const std::string& id, const std::string& oneSignalId);
    void GetOneSignalID(const std::string& id);
    void SetTestFlag(const std::string& id, bool enabled);
    void SetLoggingFlag(const std::string& id, bool enabled);

private:
    void Authenticate(std::string requestText);
    // Both events are held by reference until the answer comes, so pass members of this object and
    // never a local event.
    Outcome ExpectPlayer(Event<const UserDTO&>& success, ErrorEvent& error);

    // Empty until the first success. Failures, unbinding and profile reads do not clear it.
    std::string _PlayerId;
};
}
