// Everything the game remembers about the player. The public fields, in this order and with this spelling, are the
// save and the cloud copy. Doubles are moments of the game clock; floats are countdowns and amounts.
// Change currencies, energy and level through Profile, so that the screens hear of it.
#pragma once

#include "Scripts/Data/Profile/EpisodeData.h"
#include "Scripts/Data/Profile/LanguageType.h"
#include "Scripts/Features/Achievements/AchievementsData.h"
#include "Scripts/Features/CityQuests/CityQuestsData.h"
#include "Scripts/Features/Collection/CollectionsData.h"
#include "Scripts/Features/Customization/CustomizationData.h"
#include "Scripts/Features/Jack/JackData.h"
#include "Scripts/Features/MostWanted/MostWantedData.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeData.h"
#include "Scripts/Shop/Events/EventData.h"
#include "Scripts/Shop/Miner/MinerData.h"
#include "Scripts/Shop/PigBank/PigBankData.h"
#include "Scripts/Shop/Sale/SaleData.h"
#include "Scripts/Story/Journal/JournalData.h"
#include "Scripts/Story/Script/ScriptEventType.h"

#include <cstdint>
#include <optional>

namespace Lanternfold
{
enum class SocialNetworkType
{
    None,
    Facebook,
    Google
};
BOOST_DESCRIBE_ENUM(SocialNetworkType, None, Facebook, Google)

enum class DailyGiftState
{
    NotGiven,
    Available
};
BOOST_DESCRIBE_ENUM(DailyGiftState, NotGiven, Available)

struct ProfileData
{
    static constexpr int DefaultEpisodeIndex = 1;

    std::optional<std::string> Version;
    int VersionInt = 0;
    std::string PlayerID;
    std::optional<std::string> Segment;
    std::optional<std::string> Region;
    std::optional<std::string> LastUpdated;
    LanguageType Language = LanguageType::En;
    ScriptEventType LastEvent = ScriptEventType::None;
    int Avatar = 0; // -1 is the social network's picture
    int Tutorial = 0;
    int Level = 0;
    int Experience = 0; // gathered inside the current level
    int Badges = 0;
    int Coins = 0;
    int Diamonds = 0;
    int Energy = 0; // may exceed the cap
    bool EnergySubscription = false;
    bool VipSubscription = false;
    bool VipProduct = false;
    bool ExtendedEnergyBar = false;
    float TimeToVipCase = 0;
    double LastShowVipSubscrptionTime = 0;
    int Hints = 0;
    int Tickets = 0;
    bool Sound = false;
    bool Music = false;
    std::vector<StringIntPair> Food;
    Lanternfold::JournalData JournalData;
    Lanternfold::CollectionsData CollectionsData;
    int MostWantedNotification = 0;
    std::vector<double> FyberAd; // when rewarded videos were shown
    std::vector<double> VantixInterstitialAds;
    bool FirstPurchased = false;
    double FirstLaunch = 0;
    bool FirstEnergyShow = false;
    double LastTime = 0;       // the catch-up counts the time away from here
    double LastEnergyTime = 0; // when the energy point now recovering was begun
    double LastDailyRewardTime = 0;
    bool DailyRewardVideoShown = false;
    bool DailyRewardPlayed = false;
    float Reputation = 0;
    double ReputationLastDescreaseTime = 0;
    std::int64_t TimestampServer = 0;
    double TimestampLocal = 0;
    int InvitedFriends = 0;
    int rewarded_ads_watched = 0;
    int interstitial_ads_watched = 0;
    bool JustBought = false;
    float LocationScrollPosition = 1;
    std::vector<std::string> BoughtShopOffers;
    int CakesCount = 0;
    float CakeTimer = 0;
    bool Rated = false;
    int LobbyPopupIndex = 0;
    Lanternfold::SaleData SaleData;
    std::vector<EpisodeData> Episodes;
    std::string LastSelectedEpisode;
    std::string LastSelectedLocation;
    int ActiveEpisodeIndex = 0;
    Lanternfold::AchievementsData AchievementsData;
    Lanternfold::JackData JackData;
    bool FacebookRewarded = false;
    bool FacebookLiked = false;
    Lanternfold::CustomizationData CustomizationData;
    CityQuestsData CityQuestData;
    Lanternfold::DailyChallengeData DailyChallengeData;
    std::optional<Lanternfold::EventData> EventData; // absent while no event is on
    Lanternfold::MostWantedData MostWantedData;
    bool LocationPanel = false;
    Lanternfold::SocialNetworkType SocialNetworkType = Lanternfold::SocialNetworkType::None;
    int EpisodeRestartIndex = 5;
    bool PrivacyPolicy = false;
    float OneEnergyRecoveryTime = 0; // 0 means that energy is never spent
    bool iOSNotifications = false;
    std::string PurchasesString;
    Lanternfold::PigBankData PigBankData;
    Lanternfold::MinerData MinerData;
    float DailyGiftTimer = 0;
    int DailyGiftDay = 0;
    Lanternfold::DailyGiftState DailyGiftState = Lanternfold::DailyGiftState::NotGiven;
    double PaidTotal = 0;
    std::optional<std::string> Currency;

    // Gives the record a new player's values.
    void Reset();

    // Readies the live record after it was loaded or replaced.
    void Initialize();

    // The game's language for a system language such as "Ukrainian".
    static LanguageType DetectLanguage(std::string_view systemLanguage);

    int EnergyMax() const;

    EpisodeData& ActiveEpisode() { return Episodes.at(ActiveEpisodeIndex); }
    void SetActiveEpisode(int index);
    EpisodeData& GetEpisode(int index) { return Episodes.at(index); }
    int GetEpisodeIndex(std::string_view id) const;

    // The selected location, or null.
    LocationData* Location();
    void SelectLocation(std::string_view episodeID, std::string_view locationID);
    void SelectLocation(std::string_view episodeID, int locationIndex);
    LocationData* GetLocation(std::string_view episodeID, std::string_view locationID);
    void UnlockLocation(std::string_view episodeID, std::string_view locationID);
    void SetLocationVariant(std::string_view episodeID, std::string_view locationID, int variant);

    // Renews the wheel's free spin when it is due, or at once.
    void UpdateDailyReward();
    void GiveDailyReward();

    // The daily caps on ads.
    bool CanShowVantixIntersitial();
    void TrackVantixInterstitial();
    bool CanShowVantixRewardedVideo();
    void TrackVantixRewardedVideo();

private:
    // Positions rather than a pointer, so that the selection survives copying the record.
    struct Selection
    {
        int Episode = -1;
        int Location = -1;
    };

    EpisodeData* GetEpisode(std::string_view episodeID);

    Selection _Location;
};
LANTERNFOLD_DESCRIBE_LONG_STRUCT(
    ProfileData, (),
    (Version, VersionInt, PlayerID, Segment, Region, LastUpdated, Language, LastEvent, Avatar, Tutorial, Level,
     Experience, Badges, Coins, Diamonds, Energy, EnergySubscription, VipSubscription, VipProduct, ExtendedEnergyBar,
     TimeToVipCase, LastShowVipSubscrptionTime, Hints, Tickets, Sound, Music, Food, JournalData, CollectionsData,
     MostWantedNotification, FyberAd, VantixInterstitialAds, FirstPurchased, FirstLaunch, FirstEnergyShow, LastTime,
     LastEnergyTime, LastDailyRewardTime, DailyRewardVideoShown, DailyRewardPlayed, Reputation,
     ReputationLastDescreaseTime, TimestampServer, TimestampLocal, InvitedFriends),
    (rewarded_ads_watched, interstitial_ads_watched, JustBought, LocationScrollPosition, BoughtShopOffers, CakesCount,
     CakeTimer, Rated, LobbyPopupIndex, SaleData, Episodes, LastSelectedEpisode, LastSelectedLocation,
     ActiveEpisodeIndex, AchievementsData, JackData, FacebookRewarded, FacebookLiked, CustomizationData, CityQuestData,
     DailyChallengeData, EventData, MostWantedData, LocationPanel, SocialNetworkType, EpisodeRestartIndex,
     PrivacyPolicy, OneEnergyRecoveryTime, iOSNotifications, PurchasesString, PigBankData, MinerData, DailyGiftTimer,
     DailyGiftDay, DailyGiftState, PaidTotal, Currency))
}
