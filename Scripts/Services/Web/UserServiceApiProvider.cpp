/*
 * Sends the account, profile and progress calls to addresses under /user and turns the answers
 * into events. The four sign-in methods fill different keys of one UserAuthRequest and meet in
 * Authenticate. Authenticate and BindSocial share ExpectPlayer, which stores the answer's player
 * id and then raises the success event. The other calls take the id as a parameter and leave the
 * stored one alone. The members of the small request and response structs serve as JSON keys, so
 * renaming one changes what is sent or read.
 */
#include "Scripts/Services/Web/UserServiceApiProvider.h"

#include "Scripts/Services/Web/WebServicesExtensions.h"

namespace Lanternfold
{
using namespace WebServicesExtensions;

namespace
{
// Has its own ToJson in place of described fields, because an empty id, token or provider must
// still be written while an empty referral key must be left out. A guest with the key "abc" sends
// null for the first three and then "referralKey": "abc".
struct UserAuthRequest
{
    std::optional<std::string> id;
    std::optional<std::string> token;
    std::optional<std::string> provider;
    std::string referralKey;

    // The service wants the first three keys always, null where there is no value.
    std::string ToJson() const
    {
        using Serialization::Write;
        Document body{.Kind = DocumentKind::Record,
                      .Children = {Write(id, "id"), Write(token, "token"), Write(provider, "provider")}};
        if (!referralKey.empty())
            body.Children.push_back(Write(referralKey, "referralKey"));
        return WriteJson(body);
    }
};

// BindSocial fills this by position, token first, although its own parameters name the network
// first.
struct AttachSocialAccountRequest
{
    std::string token;
    std::string provider;
};
BOOST_DESCRIBE_STRUCT(AttachSocialAccountRequest, (), (token, provider))

struct UserNicknameRequest
{
    std::string nickname;
};
BOOST_DESCRIBE_STRUCT(UserNicknameRequest, (), (nickname))

struct CustomRequest
{
    // Goes to the same /edit address as UserNicknameRequest, but with a larger set of fields.
    std::string nickname;
    std::string image;
    bool subscriptionVIP = false;
    int level = 0;
    int avatarIndex = 0;
};
BOOST_DESCRIBE_STRUCT(CustomRequest, (), (nickname, image, subscriptionVIP, level, avatarIndex))

struct SaveUserProgressRequest
{
    std::string progress;
    int version = 0;
};
BOOST_DESCRIBE_STRUCT(SaveUserProgressRequest, (), (progress, version))

struct TestFlagRequest
{
    bool test = false;
};
BOOST_DESCRIBE_STRUCT(TestFlagRequest, (), (test))

struct LoggingFlagRequest
{
    bool logEnabled = false;
};
BOOST_DESCRIBE_STRUCT(LoggingFlagRequest, (), (logEnabled))

struct OneSignalDTO
{
    std::string oneSignalId;
};
BOOST_DESCRIBE_STRUCT(OneSignalDTO, (), (oneSignalId))

struct UserProgressResponse
{
    std::int64_t updatedAt = 0;
};
BOOST_DESCRIBE_STRUCT(UserProgressResponse, (), (updatedAt))

struct UserProgressDTO
{
    std::string id;
    std::string progress;
    std::int64_t updatedAt = 0;
    int version = 0;
};
BOOST_DESCRIBE_STRUCT(UserProgressDTO, (), (id, progress, updatedAt, version))

struct TestSegmentDTO
{
    std::string segment;
};
BOOST_DESCRIBE_STRUCT(TestSegmentDTO, (), (segment))

std::int64_t ReadUpdateTime(const std::string& body)
{
    // Serves both the answer to a save and the timestamp query, since this one key is all that
    // either event passes on.
    return FromObject<UserProgressResponse>(body).updatedAt;
}

// The id goes into the save, so an answer without one must not pass for a sign-in.
UserDTO ReadPlayer(const std::string& body)
{
    // FromObject alone would hand on a record whose id is empty, as it may for GetProfile and
    // UnbindSocial, which do not come through here.
    UserDTO user = FromObject<UserDTO>(body);
    if (user.id.empty())
        throw SerializationError("id: expected a player id");
    return user;
}
}

void UserServiceApiProvider::CreateGuestAccount(const std::string& referralKey)
{
    Authenticate(UserAuthRequest{.referralKey = referralKey}.ToJson());
}

void UserServiceApiProvider::CreateAccountFromSocial(const std::string& socialNetwork, const std::string& token)
{
    // The id stays null here, which is the one difference from the request of LoginWithSocial.
    Authenticate(UserAuthRequest{.token = token, .provider = socialNetwork}.ToJson());
}

void UserServiceApiProvider::LoginWithId(const std::string& id)
{
    Authenticate(UserAuthRequest{.id = id}.ToJson());
}

void UserServiceApiProvider::LoginWithSocial(const std::string& id, const std::string& socialNetwork,
                                             const std::string& token)
{
    Authenticate(UserAuthRequest{.id = id, .token = token, .provider = socialNetwork}.ToJson());
}

void UserServiceApiProvider::BindSocial(const std::string& id, const std::string& socialNetwork,
                                        const std::string& token)
{
    // The id in the answer replaces the stored one, so after a success PlayerId() follows the
    // service and not the id passed in.
    Post(Address("/user/{0}/social", id), ToJson(AttachSocialAccountRequest{token, socialNetwork}),
         ExpectPlayer(SocialBindSuccessEvent, SocialBindErrorEvent));
}

void UserServiceApiProvider::UnbindSocial(const std::string& id)
{
    // The record is only passed on: unbinding neither checks its id nor changes the stored one.
    Delete(Address("/user/{0}/social", id),
           Expect(FromObject<UserDTO>, SocialUnbindSuccessEvent, SocialUnbindErrorEvent));
}

void UserServiceApiProvider::GetProfile(const std::string& id)
{
    Get(Address("/user/{0}", id), Expect(FromObject<UserDTO>, ProfileReceivedEvent, ProfileErrorEvent));
}

void UserServiceApiProvider::SetUserNickname(const std::string& id, const std::string& nickname)
{
    Post(Address("/user/{0}/edit", id), ToJson(UserNicknameRequest{nickname}),
         Expect(UserNicknameSetEvent, UserNicknameErrorEvent));
}

void UserServiceApiProvider::SetCustomFields(const std::string& id, const UserDTO& user)
{
    // Name() is sent as the nickname, not the raw field. With an empty nickname and the name "Ann"
    // the service gets "Ann", and with both empty it gets "guest".
    const CustomRequest request{user.Name(), user.image, user.subscriptionVIP, user.level, user.avatarIndex};
    Post(Address("/user/{0}/edit", id), ToJson(request),
         Expect(FromObject<UserDTO>, CustomRequestSuccessEvent, CustomRequestErrorEvent));
}

void UserServiceApiProvider::SaveUserProgress(const std::string& id, int version, const std::string& progress)
{
    // The progress is opaque text here and travels as one JSON string. It comes before the version
    // in the struct, the reverse of the parameters.
    Post(Address("/user/{0}/progress", id), ToJson(SaveUserProgressRequest{progress, version}),
         Expect(ReadUpdateTime, UserProgressSavedEvent, UserProgressSaveErrorEvent));
}

void UserServiceApiProvider::LoadUserProgress(const std::string& id)
{
    // Spreads the record over the event's three arguments in the order updatedAt, version,
    // progress. The record's own id is neither passed on nor compared with the requested one.
    const auto loaded = [this](const UserProgressDTO& copy) {
        UserProgressLoadedEvent.Raise(copy.updatedAt, copy.version, copy.progress);
    };
    Get(Address("/user/{0}/progress", id), Expect(FromObject<UserProgressDTO>, loaded, UserProgressLoadErrorEvent));
}

void UserServiceApiProvider::GetUserProgressTimestamp(const std::string& id)
{
    Outcome outcome = Expect(ReadUpdateTime, UserProgressTimestampReceivedEvent, UserProgressTimestampErrorEvent);
    // A 404 here means that no copy exists yet, which is a normal result, so it is reported as
    // time 0 and not as an error. Other statuses go to the handler that Expect made. That handler
    // is copied in the capture, because the assignment replaces outcome.Answered and the local
    // outcome is gone once this method returns.
    outcome.Answered = {this, [this, usual = outcome.Answered](int status, const std::string& body) {
                            if (status == 404)
                                UserProgressTimestampReceivedEvent.Raise(0);
                            else
                                usual(status, body);
                        }};
    Get(Address("/user/{0}/progress?onlyUpdatedAt=true", id), outcome);
}

void UserServiceApiProvider::GetReferral(const std::string& id)
{
    Get(Address("/user/{0}/referral", id), Expect(FromObject<ReferralDTO>, ReferralReceivedEvent, ReferralErrorEvent));
}

void UserServiceApiProvider::GetTestSegment(const std::string& id)
{
    // Unwraps the one-field record, so that the event carries the bare text.
    const auto read = [](const std::string& body) { return FromObject<TestSegmentDTO>(body).segment; };
    Get(Address("/user/{0}/segment", id), Expect(read, TestSegmentReceivedEvent, TestSegmentErrorEvent));
}

void UserServiceApiProvider::SetOneSignalID(const std::string& id, const std::string& oneSignalId)
{
    Post(Address("/user/{0}/onesignal", id), ToJson(OneSignalDTO{oneSignalId}),
         Expect(OneSignalIdSavedEvent, OneSignalIdSaveErrorEvent));
}

void UserServiceApiProvider::GetOneSignalID(const std::string& id)
{
    const auto read = [](const std::string& body) { return FromObject<OneSignalDTO>(body).oneSignalId; };
    Get(Address("/user/{0}/onesignal", id), Expect(read, OneSignalIdLoadedEvent, OneSignalIdLoadErrorEvent));
}

void UserServiceApiProvider::SetTestFlag(const std::string& id, bool enabled)
{
    Post(Address("/user/{0}/test", id), ToJson(TestFlagRequest{enabled}), Expect(TestFlagSetEvent, TestFlagErrorEvent));
}

void UserServiceApiProvider::SetLoggingFlag(const std::string& id, bool enabled)
{
    Post(Address("/user/{0}/logEnabled", id), ToJson(LoggingFlagRequest{enabled}),
         Expect(LoggingFlagSetEvent, LoggingFlagErrorEvent));
}

void UserServiceApiProvider::Authenticate(std::string requestText)
{
    // The text arrives already serialized, because UserAuthRequest writes itself.
    Post(Address("/user/auth"), std::move(requestText), ExpectPlayer(AuthSuccessEvent, AuthErrorEvent));
}

ApiProviderBase::Outcome UserServiceApiProvider::ExpectPlayer(Event<const UserDTO&>& success, ErrorEvent& error)
{
    // The id is stored before the event is raised, so a listener can already rely on PlayerId(). A
    // failed attempt never gets here and leaves the earlier id in place.
    const auto signedIn = [this, &success](const UserDTO& user) {
        _PlayerId = user.id;
        success.Raise(user);
    };
    // ReadPlayer throws on an empty id, so signedIn never stores one.
    return Expect(ReadPlayer, signedIn, error);
}
}
