/*
 * Fills the live balance values from their defaults, then overwrites them whenever the remote
 * settings are updated. InitializeRemoteSettings must come first, since ReadEpisodeBadges writes
 * only into entries that the live table already has. Periods, dates and JSON records pass a check
 * before they are stored, and the old value stays when it fails.
 */
#include "Scripts/Data/Config/MetagameConfig.h"

#include "Engine/Serialization/Serializer.h"
#include "Platform/RemoteSettings.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Data/Config/ConfigChecks.h"

#include <cctype>

namespace Lanternfold
{
namespace
{
// Replaces a whole record by the JSON under the key. Members that the JSON lacks get a new record's values.
template <class Record>
void ReplaceRecord(Record& record, const std::string& json, std::string_view name, const MetagameConfig& config)
{
    if (json.empty())
        return;
    try
    {
        // Parsing and checking work on a separate record, so an EngineError from either leaves the
        // old one whole.
        Record replacement = FromJson<Record>(json);
        CheckConfig(replacement, config);
        record = std::move(replacement);
    }
    catch (const EngineError& failure)
    {
        Log::Error("Can not parse {0}: {1}", name, failure.what());
    }
}

void ReadPeriod(float& seconds, const RemoteSettings& remote, std::string_view key)
{
    // The present value is the fallback, so a missing key changes nothing. With CakeTime at 3600,
    // a remote 0 is logged and 3600 stays.
    if (const float value = remote.GetFloat(key, seconds); value > 0)
        seconds = value;
    else
        Log::Error("Remote setting {0} must be above 0, not {1}", key, value);
}

void ReadDate(std::string& date, const RemoteSettings& remote, std::string_view key)
{
    if (const std::string value = remote.GetString(key, date); EventConfig::IsDate(value))
        date = value;
    else
        Log::Error("Remote setting {0} is not a date: <{1}>", key, value);
}

std::string CostKey(std::string foodID)
{
    // foodID is the function's own copy, so the caller's id keeps its case: "Coffee" gives
    // "coffee_cost". The unsigned char matters because tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(foodID, foodID.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return foodID + "_cost";
}
}

void MetagameConfig::InitializeRemoteSettings()
{
    // A new live field needs a line both here and in RemoteSettings_Updated; without this one it
    // keeps the header's zero or false until the first update.
    EnergyPerGame = DefaultEnergyPerGame;
    EnergyPerCompletedGame = DefaultEnergyPerCompletedGame;
    HintsForAdEnabled = DefaultHintsForAdEnabled;
    HintsForAd = DefaultHintsForAd;
    HintsForAdOffers = DefaultHintsForAdOffers;
    CoinsForVideo = DefaultCoinsForVideo;
    CoinsForVideoMultiplier = DefaultCoinsForVideoMultiplier;
    CoinsForVideoPlayerLevel = DefaultCoinsForVideoPlayerLevel;
    RewardVideoEnergy = DefaultRewardVideoEnergy;
    EnergyForVideoPlayerLevel = DefaultEnergyForVideoPlayerLevel;
    EnergyForVideo = DefaultEnergyForVideo;
    MinLoadSaveInterval = DefaultMinLoadSaveInterval;
    SkipTimeForVideo = DefaultSkipTimeForVideo;
    SkipTimeForVideoSeconds = DefaultSkipTimeForVideoSeconds;
    AdditionalSecondsCost = DefaultAdditionalSecondsCost;
    EpisodeRequireBadges = DefaultEpisodeRequireBadges;
}

void MetagameConfig::RemoteSettings_Updated(const RemoteSettings& remote)
{
    DailyChallengeConfig.RemoteSettings_Updated(remote);
    ReputationConfig.RemoteSettings_Updated(remote);

    // The fallback decides what happens when a key is gone. Here it is the present value, so the
    // last remote number stays; the lines below that pass a Default... field return to that
    // default.
    VantixAdsRestoreTime = remote.GetInt("rewarded_video_restore_time", VantixAdsRestoreTime);
    RewardVideoEnergy = remote.GetInt("rewarded_video_energy", DefaultRewardVideoEnergy);
    EnergyPerGame = remote.GetInt("energy_per_game", DefaultEnergyPerGame);
    EnergyPerCompletedGame = remote.GetInt("energy_per_completed_game", DefaultEnergyPerCompletedGame);
    HintsForAdEnabled = remote.GetBool("hints_for_ad_enabled", DefaultHintsForAdEnabled);
    HintsForAd = remote.GetInt("hints_for_ad", DefaultHintsForAd);
    HintsForAdOffers = remote.GetInt("hints_for_ad_offers", DefaultHintsForAdOffers);
    CoinsForVideo = remote.GetBool("coins_for_video_enabled", DefaultCoinsForVideo);
    CoinsForVideoMultiplier = remote.GetInt("coins_for_video_multiplier", DefaultCoinsForVideoMultiplier);
    CoinsForVideoPlayerLevel = remote.GetInt("coins_for_video_player_level", DefaultCoinsForVideoPlayerLevel);
    EnergyForVideo = remote.GetBool("energy_for_video_enabled", DefaultEnergyForVideo);
    EnergyForVideoPlayerLevel = remote.GetInt("energy_for_video_player_level", DefaultEnergyForVideoPlayerLevel);
    MinLoadSaveInterval = remote.GetFloat("min_load_save_interval", DefaultMinLoadSaveInterval);
    SkipTimeForVideo = remote.GetBool("skip_time_for_video_enabled", DefaultSkipTimeForVideo);
    SkipTimeForVideoSeconds = remote.GetFloat("skip_time_for_video_seconds", DefaultSkipTimeForVideoSeconds);
    AdditionalSecondsCost = remote.GetInt("additional_seconds_cost", DefaultAdditionalSecondsCost);
    ExtendedEnergyStackEnabled = remote.GetBool("extended_energy_stack_enabled", true);
    BlinkTimer = remote.GetFloat("blink_timer", BlinkTimer);
    SkipVideoTime = remote.GetFloat("skip_video_time", SkipVideoTime);
    // One key per food, such as donut_cost; a food without one keeps its present price.
    for (FoodConfig& food : FoodConfigs)
        food.DiamondCost = remote.GetInt(CostKey(food.ID), food.DiamondCost);
    ReadEpisodeBadges(remote);

    // Events are addressed by position, entry 0 being Halloween, so their order in the content
    // matters, and at throws if there are fewer than two.
    ReadDate(EventConfigs.at(0).StartDate, remote, "event_halloween_start_date");
    ReadDate(EventConfigs.at(0).EndDate, remote, "event_halloween_end_date");
    ReadDate(EventConfigs.at(1).StartDate, remote, "event_2_start_date");
    ReadDate(EventConfigs.at(1).EndDate, remote, "event_2_end_date");

    // Read ahead of the ReplaceRecord call so that its absence can be logged; ReplaceRecord itself
    // passes over an empty text silently.
    const std::string offers = remote.GetString("offer_list", "");
    if (offers.empty())
        Log::Warning("offer_list not found");
    ReplaceRecord(ShopOffer, offers, "ShopOffer", *this);
    ReplaceRecord(PigBankConfig, remote.GetString("PigBankConfig", ""), "PigBankConfig", *this);
    ReplaceRecord(MinerConfig, remote.GetString("MinerConfig", ""), "MinerConfig", *this);
    ReadPeriod(DailyGiftConfig.SecondsPerDay, remote, "DailyGiftConfig_SecondsPerDay");
    // The name is only the settings key: the ID inside the JSON picks the product that is
    // replaced.
    for (const char* name : {"shop_offer_1", "shop_offer_2", "shop_offer_3", "shop_offer_4"})
        ReplaceProduct(remote, name);

    ReadPeriod(CakeTime, remote, "cake_time");
    InterstitialConfig.Enabled = remote.GetBool("show_interstitial", InterstitialConfig.Enabled);
    InterstitialConfig.MinPlayerLevel = remote.GetInt("interstitial_min_level", InterstitialConfig.MinPlayerLevel);
    InterstitialConfig.PlacementId = remote.GetString("interstitial_placement_id", InterstitialConfig.PlacementId);
}

// A comma list that replaces the table's first entries.
void MetagameConfig::ReadEpisodeBadges(const RemoteSettings& remote)
{
    // The defaults are written as text, "0,1,2,3,5,7,9" for the built-in table, so a missing key
    // takes the same path as a remote list.
    std::vector<std::string> defaults;
    for (const int badges : DefaultEpisodeRequireBadges)
        defaults.push_back(ToText(badges));

    std::vector<int> prices;
    for (const std::string& piece : Split(remote.GetString("episode_required_badges", Join(defaults, ",")), ','))
    {
        // Empty pieces take no place: "0,,4" gives 0 and 4 as the first two entries.
        if (piece.empty())
            continue;
        // One bad piece drops the whole list, since the table is written only after the loop.
        const std::optional<int> price = ParseNumber<int>(piece);
        if (!price)
        {
            Log::Error("Can't parse episode_required_badges remote setting: '{0}' is not a whole number", piece);
            return;
        }
        prices.push_back(*price);
    }
    // The shorter length bounds the copy, so the table never changes size here. "0,2,4" over the
    // built-in table gives 0,2,4,3,5,7,9, and surplus numbers are dropped.
    std::copy_n(prices.begin(), std::min(prices.size(), EpisodeRequireBadges.size()), EpisodeRequireBadges.begin());
}

void MetagameConfig::ReplaceProduct(const RemoteSettings& remote, const std::string& name)
{
    const std::string json = remote.GetString(name, "");
    if (json.empty())
    {
        Log::Warning("{0} not found in Remote Settings", name);
        return;
    }
    try
    {
        ProductConfig replacement = FromJson<ProductConfig>(json);
        // Only Products is searched, so sale pages, subscriptions and ticket packs are not
        // replaced this way. The record is later overwritten in place, which keeps pointers from
        // FindProductConfig valid, though what they show changes.
        ProductConfig* product = FindByID(Products, replacement.ID);
        if (!product)
        {
            Log::Error("Product not found <{0}>", name);
            return;
        }
        CheckConfig(replacement, *this);
        // The store's prices stay.
        replacement.LocalizedPrice = product->LocalizedPrice;
        // Without these copies the replacement's own values would take over until the store filled
        // the prices in again.
        replacement.Price = product->Price;
        replacement.IsoCurrencyCode = product->IsoCurrencyCode;
        *product = std::move(replacement);
    }
    catch (const EngineError& failure)
    {
        Log::Error("Can't parse product: <{0}>", failure.what());
    }
}
}
