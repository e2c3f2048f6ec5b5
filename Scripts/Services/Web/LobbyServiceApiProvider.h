// The client of the lobby service: news with rewards, and settings kept on the server. Only the developer console
// asks here.
#pragma once

#include "Engine/Serialization/Fields.h"
#include "Scripts/Services/Web/ApiProviderBase.h"

#include <map>

namespace Lanternfold
{
struct NewsEntryDTO
{
    std::string id;
    std::string title;
    std::string message;
    int gems = 0;
    int coins = 0;
    int hint = 0;
    // Missing from the description below, so whatever reads or writes a record by its described
    // members passes over it.
    std::map<std::string, std::string> meta;
    bool displayed = false;
};
// The listed names are also the JSON keys: renaming a member changes what is read, and a new one
// has to be added here as well.
BOOST_DESCRIBE_STRUCT(NewsEntryDTO, (), (id, title, message, gems, coins, hint, displayed))

struct InitialUserValuesDTO
{
    int level = 0;
    std::int64_t exp = 0;
    int gems = 0;
    int coins = 0;
    int hint = 0;
    int energy = 0;
    int coffee = 0;
    int donut = 0;
    int burger = 0;
};
BOOST_DESCRIBE_STRUCT(InitialUserValuesDTO, (), (level, exp, gems, coins, hint, energy, coffee, donut, burger))

struct RewardedVideoDTO
{
    std::int64_t restoreTime = 0;
    int impressionCap = 0;
    int rewardGems = 0;
    int rewardCoins = 0;
};
BOOST_DESCRIBE_STRUCT(RewardedVideoDTO, (), (restoreTime, impressionCap, rewardGems, rewardCoins))

class LobbyServiceApiProvider : public ApiProviderBase
{
public:
    Event<const std::vector<NewsEntryDTO>&> NewsReceivedEvent;
    ErrorEvent NewsErrorEvent;
    // The claimed id is not passed separately, so after an empty answer a listener has to know
    // from its own call which entry was meant.
    Event<const std::optional<NewsEntryDTO>&> NewsRewardClaimedEvent; // none for an empty answer
    ErrorEvent NewsRewardErrorEvent;
    // The record exists only while the answer is being handled; a listener that needs it later
    // must copy it.
    Event<const InitialUserValuesDTO&> InitialUserValuesReceivedEvent;
    ErrorEvent InitialUserValuesErrorEvent;
    Event<const RewardedVideoDTO&> RewardedVideoReceivedEvent;
    ErrorEvent RewardedVideoErrorEvent;
    Event<const std::vector<std::string>&> AvailableFeaturesReceivedEvent;
    ErrorEvent AvailableFeaturesErrorEvent;

    // The name selects the deployment entries "Services.Lobby.BaseUri" and
    // "Services.Lobby.ApiKey".
    LobbyServiceApiProvider() : ApiProviderBase("Lobby") {}

    void GetNews(const std::string& playerId, const std::string& locale, int level, const std::string& clientVersion);
    void ClaimNewsReward(const std::string& playerId, const std::string& newsEntryId);
    void GetInitialUserValues();
    void GetRewardedVideo();
    // The service sends one comma-separated string; listeners receive the separate names.
    void GetAvailableFeatures();
};
}
