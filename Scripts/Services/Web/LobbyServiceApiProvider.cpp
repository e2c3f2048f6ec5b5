/*
 * Sends the lobby service's requests and turns their JSON answers into records. Each method only
 * names the address, the reader for the body and the pair of events; the base class does the
 * sending and picks the event. Two answers need readers of their own, a claim that may be empty
 * and a list packed into one string.
 */
#include "Scripts/Services/Web/LobbyServiceApiProvider.h"

#include "Scripts/Services/Web/WebServicesExtensions.h"

namespace Lanternfold
{
using namespace WebServicesExtensions;

namespace
{
struct ClaimNewsRewardRequest
{
    std::string newsId;
};
BOOST_DESCRIBE_STRUCT(ClaimNewsRewardRequest, (), (newsId))

struct AvailableFeaturesResponse
{
    std::string availableFeatures;
};
BOOST_DESCRIBE_STRUCT(AvailableFeaturesResponse, (), (availableFeatures))

std::optional<NewsEntryDTO> ReadClaim(const std::string& body)
{
    // An empty body with status 200 counts as a successful claim, so it must not reach the parser.
    if (body.empty())
        return std::nullopt;
    return FromHash<NewsEntryDTO>(ParseObject(body));
}

std::vector<std::string> ReadFeatures(const std::string& body)
{
    std::vector<std::string> names = Split(FromObject<AvailableFeaturesResponse>(body).availableFeatures, ',');
    // "a,,b" gives "a" and "b", and an empty string gives an empty list instead of one nameless
    // feature.
    std::erase(names, "");
    return names;
}
}

void LobbyServiceApiProvider::GetNews(const std::string& playerId, const std::string& locale, int level,
                                      const std::string& clientVersion)
{
    // Each value is percent-encoded on its own, so an "&" inside the locale becomes "%26" and
    // cannot begin another parameter.
    Get(Address("/lobby/user/{0}/news?locale={1}&level={2}&clientVersion={3}", playerId, locale, level, clientVersion),
        Expect(FromJsonArray<NewsEntryDTO>, NewsReceivedEvent, NewsErrorEvent));
}

void LobbyServiceApiProvider::ClaimNewsReward(const std::string& playerId, const std::string& newsEntryId)
{
    Post(Address("/lobby/user/{0}/news", playerId), ToJson(ClaimNewsRewardRequest{newsEntryId}),
         Expect(ReadClaim, NewsRewardClaimedEvent, NewsRewardErrorEvent));
}

void LobbyServiceApiProvider::GetInitialUserValues()
{
    Get(Address("/lobby/initial_user_values"),
        Expect(FromObject<InitialUserValuesDTO>, InitialUserValuesReceivedEvent, InitialUserValuesErrorEvent));
}

void LobbyServiceApiProvider::GetRewardedVideo()
{
    Get(Address("/lobby/rewarded_video"),
        Expect(FromObject<RewardedVideoDTO>, RewardedVideoReceivedEvent, RewardedVideoErrorEvent));
}

void LobbyServiceApiProvider::GetAvailableFeatures()
{
    Get(Address("/lobby/available_features"),
        Expect(ReadFeatures, AvailableFeaturesReceivedEvent, AvailableFeaturesErrorEvent));
}
}
