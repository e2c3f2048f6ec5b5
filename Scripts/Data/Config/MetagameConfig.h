// Every balance value of the game. The values here apply where Content/Config gives none, and the remote settings may
// replace some while the game runs. Where there is a Default... field and a live one, read the live one.
#pragma once

#include "Scripts/Data/Config/HogConfig.h"
#include "Scripts/Features/Achievements/AchievementConfig.h"
#include "Scripts/Features/Collection/CollectionConfig.h"
#include "Scripts/Features/Customization/CustomizationConfig.h"
#include "Scripts/Features/Jack/JackConfig.h"
#include "Scripts/Features/MostWanted/MostWantedConfig.h"
#include "Scripts/Features/Reputation/ReputationConfig.h"
#include "Scripts/Services/Ads/InterstitialConfig.h"
#include "Scripts/Shop/DailyGift/DailyGiftConfig.h"
#include "Scripts/Shop/Energy/FoodConfig.h"
#include "Scripts/Shop/Events/EventConfig.h"
#include "Scripts/Shop/Hints/HintConfig.h"
#include "Scripts/Shop/Lootbox/LootboxConfig.h"
#include "Scripts/Shop/Miner/MinerConfig.h"
#include "Scripts/Shop/PigBank/PigBankConfig.h"
#include "Scripts/Shop/Products/ShopOfferConfig.h"
#include "Scripts/Shop/Sale/SaleConfig.h"
#include "Scripts/Shop/Vip/VipConfig.h"
#include "Scripts/Shop/Wheel/DailyRewardConfig.h"

namespace Lanternfold
{
struct MetagameConfig : HogConfig
{
    static constexpr const char* FoodCoffee = "Coffee";
    static constexpr const char* FoodDonut = "Donut";
    static constexpr const char* FoodBurger = "Burger";
    static constexpr const char* SubscriptionID_EnergyStack = "EnergyStack";
    static constexpr const char* SubscriptionID_Vip = "Vip";
    static constexpr const char* ProductVIP = "vip";
    static constexpr const char* ProductCake = "cake";
    static constexpr const char* ProductPigBank = "pig_bank";

    int DefaultDiamonds = 100;
    int DefaultCoins = 1000;
    int EnergyMaxDefault = 100;
    int EnergyMaxSubscription = 150;
    int DefaultEnergyPerGame = 20;
    int DefaultEnergyPerCompletedGame = 20;
    float DefaultOneEnergyRecoveryTime = 120;
    int DefaultHintCount = 4;
    int SecondsForDiamond = 600; // the wait that one diamond skips
    int ScoreToCoinConversionCost = 1000;
    std::vector<int> PlayerExperience{120, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300};
    std::vector<int> DefaultEpisodeRequireBadges{0, 1, 2, 3, 5, 7, 9};
    float MinigameTime = 300;
    int MinigameSkipCost = 20;
    std::vector<FoodConfig> FoodConfigs{{FoodCoffee, 20, 1, 8}, {FoodDonut, 50, 0, 16}, {FoodBurger, 100, 0, 40}};
    bool DefaultHintsForAdEnabled = true;
    int DefaultHintsForAd = 1;
    int DefaultHintsForAdOffers = 1;
    std::vector<ProductConfig> Products;
    ShopOfferConfig ShopOffer;
    std::vector<HintConfig> HintConfigs;
    std::vector<SubscriptionConfig> SubscriptionConfigs;
    std::vector<TicketShopConfig> TicketShopConfigs;
    bool DefaultCoinsForVideo = true;
    int DefaultCoinsForVideoMultiplier = 2;
    int DefaultCoinsForVideoPlayerLevel = 5;
    bool DefaultSkipTimeForVideo = false;
    float DefaultSkipTimeForVideoSeconds = 1800;
    int DefaultEnergyForVideoPlayerLevel = 1;
    bool DefaultEnergyForVideo = true;
    float DefaultMinLoadSaveInterval = 30;
    std::vector<AchievementConfig> AchievementConfigs;
    std::vector<CollectionConfig> CollectionConfigs;
    Lanternfold::JackConfig JackConfig;
    int MaxVantixAds = 5; // ads of a kind within VantixAdsRestoreTime
    int VantixAdsRestoreTime = 86400;
    int DefaultRewardVideoEnergy = 20;
    bool HighlightItems = false;
    int LikeReward = 5;
    int LikeLevel = 3;
    std::vector<SaleConfig> SaleConfigs;
    std::vector<SaleOfferConfig> SaleOfferConfigs;
    std::vector<CustomizationLocationConfig> CustomizationLocations;
    std::vector<LootboxConfig> LootboxConfigs;
    int AdditionalSeconds = 30; // the play time that a lost game can buy
    int DefaultAdditionalSecondsCost = 4;
    Lanternfold::MostWantedConfig MostWantedConfig;
    Lanternfold::DailyRewardConfig DailyRewardConfig;
    Lanternfold::VipConfig VipConfig;
    Lanternfold::ReputationConfig ReputationConfig;
    std::vector<EventConfig> EventConfigs;
    bool ExtendedEnergyStackEnabled = true;
    int GemsForBadge = 15;
    float CakeTime = 3600;
    Lanternfold::InterstitialConfig InterstitialConfig;
    float BlinkTimer = 5; // without a find, before the hint button blinks
    float SkipVideoTime = 2;
    Lanternfold::PigBankConfig PigBankConfig;
    Lanternfold::MinerConfig MinerConfig;
    Lanternfold::DailyGiftConfig DailyGiftConfig;

    // Live values: the defaults, unless the remote settings say otherwise.
    int EnergyPerGame = 0;
    int EnergyPerCompletedGame = 0;
    std::vector<int> EpisodeRequireBadges;
    bool HintsForAdEnabled = false;
    int HintsForAd = 0;
    int HintsForAdOffers = 0;
    bool CoinsForVideo = false;
    int CoinsForVideoMultiplier = 0;
    int CoinsForVideoPlayerLevel = 0;
    bool SkipTimeForVideo = false;
    float SkipTimeForVideoSeconds = 0;
    int EnergyForVideoPlayerLevel = 0;
    bool EnergyForVideo = false;
    float MinLoadSaveInterval = 0;
    int RewardVideoEnergy = 0;
    int AdditionalSecondsCost = 0;

    // Sets the live values, once the content has been read.
    void Initialize();
    // A value that the game could not run with is logged, and the old one stays.
    void RemoteSettings_Updated(const RemoteSettings& remote);

    // By its own id or the store's, among products, sale pages, subscriptions and ticket packs.
    const ProductConfig* FindProductConfig(std::string_view id) const;
    // These three log an id that they do not find.
    const ProductConfig* GetProductConfig(std::string_view id) const;
    const LootboxConfig* GetLootboxConfig(std::string_view id) const;
    const FoodConfig* GetFoodConfig(std::string_view foodID) const;
    // For the store, which fills in the prices.
    ProductConfig* GetProductConfig(std::string_view id);

    const SaleConfig* GetSaleConfig(std::string_view id) const;
    const SaleOfferConfig* GetSaleOfferConfig(std::string_view id) const;
    const SaleOfferConfig* GetSaleOfferConfigForSaleID(std::string_view saleID) const;
    const CustomizationLocationConfig& GetCustomizationLocation(CustomizationName name) const;

    // An episode beyond the table costs as much as the last one in it.
    int GetRequiredBadges(int episodeIndex) const;
    int MaxPlayerLevel() const { return static_cast<int>(PlayerExperience.size()) + 1; }
    // All the experience it takes to reach the level.
    int GetExperienceForLevel(int level) const;
    int GetTotalAchievements() const;
    // The diamonds that skip a wait.
    int GetSpeedUpCost(float seconds) const;

private:
    void InitializeRemoteSettings();
    void ReadEpisodeBadges(const RemoteSettings& remote);
    void ReplaceProduct(const RemoteSettings& remote, const std::string& name);
};
LANTERNFOLD_DESCRIBE_LONG_STRUCT(
    MetagameConfig, (HogConfig),
    (DefaultDiamonds, DefaultCoins, EnergyMaxDefault, EnergyMaxSubscription, DefaultEnergyPerGame,
     DefaultEnergyPerCompletedGame, DefaultOneEnergyRecoveryTime, DefaultHintCount, SecondsForDiamond,
     ScoreToCoinConversionCost, PlayerExperience, DefaultEpisodeRequireBadges, MinigameTime, MinigameSkipCost,
     FoodConfigs, DefaultHintsForAdEnabled, DefaultHintsForAd, DefaultHintsForAdOffers, Products, ShopOffer,
     HintConfigs, SubscriptionConfigs, TicketShopConfigs, DefaultCoinsForVideo, DefaultCoinsForVideoMultiplier,
     DefaultCoinsForVideoPlayerLevel, DefaultSkipTimeForVideo, DefaultSkipTimeForVideoSeconds,
     DefaultEnergyForVideoPlayerLevel, DefaultEnergyForVideo, DefaultMinLoadSaveInterval, AchievementConfigs,
     CollectionConfigs, JackConfig, MaxVantixAds, VantixAdsRestoreTime, DefaultRewardVideoEnergy, HighlightItems,
     LikeReward, LikeLevel, SaleConfigs, SaleOfferConfigs, CustomizationLocations, LootboxConfigs, AdditionalSeconds),
    (DefaultAdditionalSecondsCost, MostWantedConfig, DailyRewardConfig, VipConfig, ReputationConfig, EventConfigs,
     ExtendedEnergyStackEnabled, GemsForBadge, CakeTime, InterstitialConfig, BlinkTimer, SkipVideoTime, PigBankConfig,
     MinerConfig, DailyGiftConfig))
}
