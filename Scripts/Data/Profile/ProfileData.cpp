/*
 * Gives the player record its starting values and answers questions that need the configuration or
 * the game clock. Reset writes a new player's state, and Initialize settles the active episode of
 * a record that is about to be played. Episodes and locations are asked for by id: GetEpisodeIndex
 * turns an episode id into a position, and the lookups built on it return null or log when the id
 * is unknown. The daily reward and the two ad lists keep moments of Globals::GetGlobalTime and are
 * compared with that clock when asked.
 */
#include "Scripts/Data/Profile/ProfileData.h"

#include "Engine/Core/Log.h"
#include "Platform/Device.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
namespace
{
constexpr int TestPlayerLevel = 22;

// Forgets the showings that are old enough and counts the rest, so asking changes the saved list.
// With a restore time of 100 and the clock at 250, a showing at 150 is dropped and one at 151
// still counts.
bool IsUnderAdCap(std::vector<double>& shownAt)
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    const double now = Globals::GetGlobalTime();
    std::erase_if(shownAt, [&](double time) { return now - time >= config.VantixAdsRestoreTime; });
    return CountOf(shownAt) < config.MaxVantixAds;
}
}

void ProfileData::Reset()
{
    const MetagameConfig& config = DataBase::MetagameConfig();

    LastEvent = ScriptEventType::None;
    VersionInt = Profile::CurrentVersion;
    Language = DetectLanguage(Device::Current().SystemLanguage());
    PlayerID = Globals::Guest;
    SocialNetworkType = SocialNetworkType::None;
    TimestampServer = 0;
    TimestampLocal = 0;
    Avatar = Tutorial = Experience = InvitedFriends = MostWantedNotification = 0;
    Level = Globals::Test ? TestPlayerLevel : 1;
    Sound = Music = true;
    FirstEnergyShow = FacebookRewarded = FacebookLiked = LocationPanel = Rated = iOSNotifications = false;

    ReputationLastDescreaseTime = LastTime = LastEnergyTime = LastDailyRewardTime = FirstLaunch =
        Globals::GetGlobalTime();
    DailyRewardVideoShown = DailyRewardPlayed = false;

    Coins = config.DefaultCoins;
    Diamonds = config.DefaultDiamonds;
    Energy = config.EnergyMaxDefault;
    OneEnergyRecoveryTime = config.DefaultOneEnergyRecoveryTime;
    Hints = config.DefaultHintCount;
    Reputation = config.ReputationConfig.DefaultReputation;
    Badges = Tickets = CakesCount = 0;
    CakeTimer = 0;
    Food.clear();
    for (const FoodConfig& food : config.FoodConfigs)
        Food.push_back({food.ID, food.DefaultCount});

    FirstPurchased = EnergySubscription = VipSubscription = VipProduct = ExtendedEnergyBar = false;
    TimeToVipCase = 0;
    LastShowVipSubscrptionTime = 0;
    BoughtShopOffers.clear();
    PurchasesString.clear();
    FyberAd.clear();
    VantixInterstitialAds.clear();

    Episodes.clear();
    for (const EpisodeDesc& desc : DataBase::Instance->Episodes)
        Episodes.emplace_back(desc);
    // The first episode begins completed, and play starts at DefaultEpisodeIndex, the one after
    // it.
    Episodes.front().Complete();
    if (Globals::Test)
        for (int index = 0; index < CountOf(Episodes) - 1; ++index)
            Episodes[index].EpisodeState = EpisodeState::Opened;
    // In ActiveEpisodeIndex, -1 means that no episode is active yet; Initialize replaces it with
    // DefaultEpisodeIndex.
    ActiveEpisodeIndex = EpisodeRestartIndex = -1;
    LastSelectedEpisode.clear();
    LastSelectedLocation.clear();
    _Location = {};

    JournalData.Reset();
    AchievementsData.Reset();
    CollectionsData.Reset();
    JackData.Reset();
    SaleData.Reset();
    CustomizationData.Reset();
    CityQuestData.Reset();
    DailyChallengeData.Reset();
    MostWantedData.Reset();
    EventData.emplace();
    // The namespace is spelled out because the member of the same name hides the type here.
    PigBankData = Lanternfold::PigBankData();
    MinerData = Lanternfold::MinerData();
}

void ProfileData::Initialize()
{
    CustomizationData.UpdateDecreaseTime();
    // The call is made even when the index stays the same, since it also moves an Opened episode
    // on to InProgress.
    SetActiveEpisode(ActiveEpisodeIndex == -1 ? DefaultEpisodeIndex : ActiveEpisodeIndex);
}

LanguageType ProfileData::DetectLanguage(std::string_view systemLanguage)
{
    using enum LanguageType;
    // The names must match exactly, capitals included; what is not listed falls through to
    // English.
    static constexpr std::pair<std::string_view, LanguageType> Spoken[] = {
        {"Russian", Ru}, {"Belarusian", Ru}, {"Ukrainian", Ru},    {"French", Fr},   {"Japanese", Jp},
        {"Korean", Ko},  {"German", De},     {"Portuguese", PtBr}, {"Spanish", EsEu}};

    for (const auto& [spoken, language] : Spoken)
        if (spoken == systemLanguage)
            return language;
    return En;
}

int ProfileData::EnergyMax() const
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    return EnergySubscription || ExtendedEnergyBar ? config.EnergyMaxSubscription : config.EnergyMaxDefault;
}

void ProfileData::SetActiveEpisode(int index)
{
    // A bad index throws here, before the active index has changed.
    EpisodeData& episode = Episodes.at(index);
    ActiveEpisodeIndex = index;
    if (episode.EpisodeState == EpisodeState::Opened)
        episode.EpisodeState = EpisodeState::InProgress;
}

int ProfileData::GetEpisodeIndex(std::string_view id) const
{
    // FindByID returns a pointer into the vector, so its distance from the first element is the
    // position.
    if (const EpisodeData* episode = FindByID(Episodes, id))
        return static_cast<int>(episode - Episodes.data());
    Log::Error("Episode not found <{0}>", id);
    return -1;
}

EpisodeData* ProfileData::GetEpisode(std::string_view episodeID)
{
    const int index = GetEpisodeIndex(episodeID);
    return index < 0 ? nullptr : &Episodes[index];
}

// Finds the location anew from the two stored positions at each call. The pointer is good until
// Episodes or its Locations change size.
LocationData* ProfileData::Location()
{
    if (!IsIndexOf(Episodes, _Location.Episode))
        return nullptr;
    auto& locations = Episodes[_Location.Episode].Locations;
    return IsIndexOf(locations, _Location.Location) ? &locations[_Location.Location] : nullptr;
}

void ProfileData::SelectLocation(std::string_view episodeID, std::string_view locationID)
{
    const int episode = GetEpisodeIndex(episodeID);
    // An unknown episode stores -1 twice, and Location then returns null.
    _Location = {episode, episode < 0 ? -1 : Episodes[episode].GetLocationIndex(locationID)};
}

void ProfileData::SelectLocation(std::string_view episodeID, int locationIndex)
{
    // The position is stored unchecked; Location tests it against the list when asked.
    _Location = {GetEpisodeIndex(episodeID), locationIndex};
}

LocationData* ProfileData::GetLocation(std::string_view episodeID, std::string_view locationID)
{
    EpisodeData* episode = GetEpisode(episodeID);
    return episode ? episode->GetLocation(locationID) : nullptr;
}

void ProfileData::UnlockLocation(std::string_view episodeID, std::string_view locationID)
{
    EpisodeData* episode = GetEpisode(episodeID);
    if (!episode || !episode->UnlockLocation(locationID))
        Log::Error("Not found <{0}> <{1}>", episodeID, locationID);
}

void ProfileData::SetLocationVariant(std::string_view episodeID, std::string_view locationID, int variant)
{
    EpisodeData* episode = GetEpisode(episodeID);
    if (!episode || !episode->SetLocationVariant(locationID, variant))
        Log::Error("Not found <{0}> <{1}>", episodeID, locationID);
}

void ProfileData::UpdateDailyReward()
{
    if (Globals::GetGlobalTime() - LastDailyRewardTime >= DataBase::MetagameConfig().DailyRewardConfig.GenerateNextTime)
        GiveDailyReward();
}

void ProfileData::GiveDailyReward()
{
    // The next wait runs from this moment and not from when the reward fell due, so rewards missed
    // over several periods do not pile up.
    LastDailyRewardTime = Globals::GetGlobalTime();
    DailyRewardVideoShown = DailyRewardPlayed = false;
}

bool ProfileData::CanShowVantixIntersitial()
{
    return IsUnderAdCap(VantixInterstitialAds);
}

void ProfileData::TrackVantixInterstitial()
{
    VantixInterstitialAds.push_back(Globals::GetGlobalTime());
}

bool ProfileData::CanShowVantixRewardedVideo()
{
    return IsUnderAdCap(FyberAd);
}

void ProfileData::TrackVantixRewardedVideo()
{
    FyberAd.push_back(Globals::GetGlobalTime());
}
}
