/*
 * Holds the configuration to its rules and throws at the first one broken. Small Require helpers
 * each test one kind of rule, and the Check functions apply them to one area of the configuration
 * at a time. Each message starts with the path of the field, which LoadMetagameConfig cuts down to
 * the top-level name to find the file it came from. Within a function the order matters: a list's
 * length is tested before the code indexes into it. The overloads for single parts serve the full
 * check as well, so a rule is written once.
 */
#include "Scripts/Data/Config/ConfigChecks.h"

#include "Engine/Core/Strings.h"
#include "Scripts/App/Containers/Lookup.h"

#include <numeric>

namespace Lanternfold
{
namespace
{
constexpr int ModeCount = static_cast<int>(LocationGameType::Count);

// The arguments are built before the call even when the rule holds, so whatever a caller formats
// into the fault must be valid in both cases.
void Require(bool holds, std::string_view field, std::string_view fault)
{
    if (!holds)
        throw ConfigError(Format("{0}: {1}", field, fault));
}

// Taking a double lets whole and fractional fields share one test. Zero fails, and so does NaN,
// since it compares false.
void RequirePositive(double value, std::string_view field)
{
    Require(value > 0, field, "must be above 0");
}

// For lists whose length is fixed by an enumeration or a constant; one entry too many fails as
// well as one too few.
template <class List>
void RequireCount(const List& list, int count, std::string_view field)
{
    Require(CountOf(list) == count, field, Format("must have {0} entries", count));
}

template <class List>
void RequireAtLeast(const List& list, int count, std::string_view field)
{
    Require(CountOf(list) >= count, field, Format("must have at least {0} entries", count));
}

// An empty id is a fault here. Where a product is optional, the caller has to test for the empty
// id first.
void RequireProduct(const MetagameConfig& config, const std::string& id, std::string_view field)
{
    Require(!id.empty() && config.FindProductConfig(id), field, Format("Product not found <{0}>", id));
}

void RequireLootbox(const MetagameConfig& config, const std::string& id, std::string_view field)
{
    Require(FindBy(config.LootboxConfigs, &LootboxConfig::Name, id), field,
            Format("LootboxConfig not found <{0}>", id));
}

// The caller passes the field path, because a product may be checked as an entry of Products or on
// its own.
void CheckProduct(const ProductConfig& product, const MetagameConfig& config, const std::string& field)
{
    // An empty id means that the product names no full-price counterpart.
    if (!product.FullPriceProductID.empty())
        RequireProduct(config, product.FullPriceProductID, field + ".FullPriceProductID");
    for (const GameResourceTypeConfig& entry : product.Resources)
    {
        // Count closes the range and is not itself a resource, so it is refused too.
        Require(entry.Name >= GameResourceType::Coin && entry.Name < GameResourceType::Count, field + ".Resources",
                "no such resource");
        // Only for a lootbox is the entry's ID looked up.
        if (entry.Name == GameResourceType::Lootbox)
            RequireLootbox(config, entry.ID, field + ".Resources");
    }
}

void CheckSubStage(const LocationGameConfig& game, const std::string& field)
{
    // The sum is tested, not the entries: 0, 0 and 5 pass together, while an empty list or one of
    // zeros gives 0 and fails.
    RequirePositive(std::reduce(game.RequiredItems.begin(), game.RequiredItems.end()), field + ".RequiredItems");
    RequireAtLeast(game.GameTypes, 1, field + ".GameTypes");
}

void CheckPlay(const MetagameConfig& config)
{
    // GetScoreForGameType uses the mode's number as the index, so there must be one score for each
    // mode.
    RequireCount(config.ScoreForLocationGameType, ModeCount, "ScoreForLocationGameType");
    RequireAtLeast(config.BonusCooldown, 1, "BonusCooldown");
    // The exact length makes the indexing in the loop below valid.
    RequireCount(config.LocationStageConfigs, HogConfig::MaxStage, "LocationStageConfigs");
    // Runs on across stages and is not set back between them. If stage 0 ends at 200, the first
    // sub-stage of stage 1 needs at least 201; the very first needs at least 1.
    int score = 0;
    for (int index = 0; index < HogConfig::MaxStage; ++index)
    {
        const LocationStageConfig& stage = config.LocationStageConfigs[index];
        const std::string field = Format("LocationStageConfigs[{0}]", index);
        RequireLootbox(config, stage.AwardLootbox, field + ".AwardLootbox");
        RequireAtLeast(stage.Configs, 1, field + ".Configs");
        for (int subStage = 0; subStage < CountOf(stage.Configs); ++subStage)
        {
            const LocationGameConfig& game = stage.Configs[subStage];
            const std::string gameField = Format("{0}.Configs[{1}]", field, subStage);
            CheckSubStage(game, gameField);
            Require(game.RequiredScore > score, gameField + ".RequiredScore", "must be above the one before");
            score = game.RequiredScore;
        }
    }
    // This one stands outside the rising row of scores, so only its items and game types are
    // checked.
    CheckSubStage(config.MaxLocationConfig, "MaxLocationConfig");
}

void CheckEconomy(const MetagameConfig& config)
{
    RequirePositive(config.EnergyMaxDefault, "EnergyMaxDefault");
    RequirePositive(config.EnergyMaxSubscription, "EnergyMaxSubscription");
    RequirePositive(config.SecondsForDiamond, "SecondsForDiamond");
    RequirePositive(config.ScoreToCoinConversionCost, "ScoreToCoinConversionCost");
    RequirePositive(config.CakeTime, "CakeTime");
    RequireAtLeast(config.DefaultEpisodeRequireBadges, 1, "DefaultEpisodeRequireBadges");
    RequirePositive(config.ReputationConfig.IdleTime, "ReputationConfig.IdleTime");
    RequireCount(config.ReputationConfig.DefaultCoinBonus, ReputationConfig::MoodCount,
                 "ReputationConfig.DefaultCoinBonus");

    const CityQuestsConfig& quests = config.CityQuestsConfig;
    RequirePositive(quests.SpawnTime, "CityQuestsConfig.SpawnTime");
    // MinCount may equal MaxCount, which fixes the number of quests. With 3 and 2 the first half
    // fails, whatever the number of slots.
    Require(quests.MinCount <= quests.MaxCount && quests.MaxCount <= CityQuestsConfig::MapLocationCount,
            "CityQuestsConfig.MaxCount", "must lie between MinCount and the number of map slots");
}

void CheckAchievements(const MetagameConfig& config)
{
    // Must come before the loop, which indexes up to AchievementTypeCount.
    Require(CountOf(config.AchievementConfigs) == AchievementTypeCount, "AchievementConfigs",
            "Wrong achievement number");
    for (int index = 0; index < AchievementTypeCount; ++index)
    {
        const AchievementConfig& achievement = config.AchievementConfigs[index];
        const std::string field = Format("AchievementConfigs[{0}]", index);
        // The list must follow the order of the enumeration: entry 2 has to be the type with value
        // 2. If entries 2 and 3 are swapped, the fault is reported at 2.
        Require(static_cast<int>(achievement.AchievementType) == index, field,
                Format("Wrong achievement <{0}>", achievement.AchievementID));
        // A secret achievement and RevealJack have a single level, the others exactly three.
        // Either way the list is not empty, so Levels[0] can be read below.
        const bool oneLevel = achievement.Secret || achievement.AchievementType == AchievementType::RevealJack;
        RequireCount(achievement.Levels, oneLevel ? 1 : 3, field + ".Levels");
        RequirePositive(achievement.Levels[0].Required, field + ".Levels[0].Required");
    }
}

void CheckRooms(const MetagameConfig& config)
{
    RequireCount(config.CustomizationLocations, static_cast<int>(CustomizationName::Count), "CustomizationLocations");
    for (int index = 0; index < CountOf(config.CustomizationLocations); ++index)
    {
        const CustomizationLocationConfig& room = config.CustomizationLocations[index];
        // A room's place in the list must equal the value of its name, so reordering
        // CustomizationName means reordering the content.
        Require(static_cast<int>(room.Name) == index, Format("CustomizationLocations[{0}].Name", index),
                "is out of order");
        for (int position = 0; position < CountOf(room.Groups); ++position)
        {
            const CustomizationGroupConfig& group = room.Groups[position];
            const std::string field = Format("CustomizationLocations[{0}].Groups[{1}]", index, position);
            // Group ids count from 1 while the list counts from 0: Groups[0] must have id 1.
            Require(group.GroupID == position + 1, field + ".GroupID", "must be its position + 1");
            // At most one item may fall outside GetItemObjectCount: five items with four counted
            // pass, five with three counted fail.
            Require(CountOf(group.Items) - group.GetItemObjectCount() <= 1, field + ".Items",
                    Format("Too many clean/repair in <{0}> <{1}>", room.Name, group.GroupID));
        }
    }
}

void CheckDailyFeatures(const MetagameConfig& config)
{
    const DailyChallengeConfig& challenge = config.DailyChallengeConfig;
    // TotalTime may be equal to MaxLeaderboardTime, but not above it.
    Require(challenge.TotalTime > 0 && challenge.TotalTime <= DailyChallengeConfig::MaxLeaderboardTime,
            "DailyChallengeConfig.TotalTime", "must be above 0 and fit the leaderboard");
    // Each mode has to occur in at least one of the challenge's games, so a new LocationGameType
    // also needs a game here.
    for (int index = 0; index < ModeCount; ++index)
    {
        const auto mode = static_cast<LocationGameType>(index);
        const auto playsMode = [&](const LocationGameIntanceConfig& game) { return game.TypeConfig.GameType == mode; };
        Require(std::ranges::any_of(challenge.Configs, playsMode), "DailyChallengeConfig.Configs",
                Format("lacks {0}", mode));
    }

    const DailyGiftConfig& gift = config.DailyGiftConfig;
    RequirePositive(gift.SecondsPerDay, "DailyGiftConfig.SecondsPerDay");
    RequireCount(gift.FirstWeekConfig, DailyGiftConfig::DaysPerWeek, "DailyGiftConfig.FirstWeekConfig");
    RequireCount(gift.NextWeeksConfig, DailyGiftConfig::DaysPerWeek, "DailyGiftConfig.NextWeeksConfig");
    // There is one entry for each day of the week, and each of those holds one for each possible
    // number of missed days, so both lengths are checked.
    RequireCount(gift.WeekMissConfigs, DailyGiftConfig::DaysPerWeek, "DailyGiftConfig.WeekMissConfigs");
    for (const DailyGiftWeekMissConfig& weekday : gift.WeekMissConfigs)
        RequireCount(weekday.MissDaysConfig, DailyGiftConfig::MaxMissDays,
                     "DailyGiftConfig.WeekMissConfigs.MissDaysConfig");

    RequireCount(config.DailyRewardConfig.Items, DailyRewardConfig::SectorCount, "DailyRewardConfig.Items");
    RequireCount(config.DailyRewardConfig.PaidItems, DailyRewardConfig::SectorCount, "DailyRewardConfig.PaidItems");

    // Also makes sure that EventConfigs[0], the measure for the other events' minigame count,
    // exists.
    RequireAtLeast(config.EventConfigs, 2, "EventConfigs");
    for (const EventConfig& event : config.EventConfigs)
    {
        // Uses the event's name in place of its index, so the message points to the entry even
        // after the list is reordered.
        const std::string field = Format("EventConfigs[{0}]", event.Name);
        Require(EventConfig::IsDate(event.StartDate), field + ".StartDate", "must be MM/dd/yyyy");
        Require(EventConfig::IsDate(event.EndDate), field + ".EndDate", "must be MM/dd/yyyy");
        RequireLootbox(config, event.LootboxID, field + ".LootboxID");
        // The events share one map.
        RequireCount(event.MinigameConfigs, CountOf(config.EventConfigs[0].MinigameConfigs),
                     field + ".MinigameConfigs");
    }
}

void CheckShop(const MetagameConfig& config)
{
    // The code names this lootbox by a constant, so the content has to supply it even if no other
    // entry refers to it.
    RequireLootbox(config, DailyGiftConfig::FinalLootboxID, "LootboxConfigs");
    for (const LootboxConfig& lootbox : config.LootboxConfigs)
    {
        const std::string field = Format("LootboxConfigs[{0}].Foods", lootbox.Name);
        // The min turns the count into a yes or no: a FoodCount of 3 asks for at least one food to
        // be listed, a FoodCount of 0 for none.
        RequireAtLeast(lootbox.Foods, std::min(lootbox.FoodCount, 1), field);
        for (const std::string& food : lootbox.Foods)
            Require(FindByID(config.FoodConfigs, food), field, Format("Food not found <{0}>", food));
    }

    for (const ProductConfig& product : config.Products)
        CheckProduct(product, config, Format("Products[{0}]", product.ID));
    for (const SaleConfig& page : config.SaleConfigs)
        RequireProduct(config, page.FullPriceProductID, Format("SaleConfigs[{0}].FullPriceProductID", page.ID));
    for (const SaleOfferConfig& sale : config.SaleOfferConfigs)
        for (const std::string& page : sale.SaleConfigIDs)
            Require(config.GetSaleConfig(page), Format("SaleOfferConfigs[{0}].SaleConfigIDs", sale.ID),
                    Format("no page <{0}>", page));
    // An empty LootboxID is allowed and means that the pack names no lootbox; only a given id has
    // to exist.
    for (const TicketShopConfig& pack : config.TicketShopConfigs)
        if (!pack.LootboxID.empty())
            RequireLootbox(config, pack.LootboxID, Format("TicketShopConfigs[{0}].LootboxID", pack.ID));
    // As with the ticket packs, an empty id is allowed here, so it is tested before
    // RequireProduct, which would refuse it.
    for (const HintConfig& pack : config.HintConfigs)
        if (!pack.ProductID.empty())
            RequireProduct(config, pack.ProductID, "HintConfigs.ProductID");

    const auto& subscriptions = config.SubscriptionConfigs;
    // Comes first because the next rule reads the entry at index 1.
    RequireAtLeast(subscriptions, 2, "SubscriptionConfigs");
    // The position of the VIP subscription is fixed, so another subscription cannot be put in
    // before it.
    Require(subscriptions[1].ID == MetagameConfig::SubscriptionID_Vip, "SubscriptionConfigs[1].ID",
            "must be the VIP subscription");
    RequireAtLeast(config.VipConfig.GameResourceConfigs, 1, "VipConfig.GameResourceConfigs");

    // These overloads write the full field path themselves, so the messages read the same whether
    // a part is checked here or alone.
    CheckConfig(config.ShopOffer, config);
    CheckConfig(config.PigBankConfig, config);
    CheckConfig(config.MinerConfig, config);
}
}

// A fault in one area throws, so the areas after it are not looked at until it is mended.
void CheckConfig(const MetagameConfig& config)
{
    CheckPlay(config);
    CheckEconomy(config);
    CheckAchievements(config);
    CheckRooms(config);
    CheckDailyFeatures(config);
    CheckShop(config);
}

// An empty list of offers passes, since only the ids that are listed have to exist.
void CheckConfig(const ShopOfferConfig& offers, const MetagameConfig& config)
{
    for (const ShopOfferItemConfig& offer : offers.Items)
        RequireProduct(config, offer.ID, "ShopOffer.Items");
}

// The rule needs nothing from the rest of the configuration; the unnamed parameter keeps the call
// the same as for the other parts.
void CheckConfig(const PigBankConfig& pigBank, const MetagameConfig&)
{
    RequirePositive(pigBank.MaxDiamonds, "PigBankConfig.MaxDiamonds");
}

void CheckConfig(const MinerConfig& miner, const MetagameConfig& config)
{
    RequirePositive(miner.SecondsPerDay, "MinerConfig.SecondsPerDay");
    // More offers than OfferCount are accepted, and the loop below checks the extra ones too.
    RequireAtLeast(miner.Offers, MinerConfig::OfferCount, "MinerConfig.Offers");
    for (const MinerOfferConfig& offer : miner.Offers)
    {
        RequireProduct(config, offer.UsualProductID, "MinerConfig.Offers.UsualProductID");
        RequireProduct(config, offer.SaleProductID, "MinerConfig.Offers.SaleProductID");
        RequirePositive(offer.SaleTime, "MinerConfig.Offers.SaleTime");
    }
}

// A product checked alone has no index in a list, so its own id opens the message.
void CheckConfig(const ProductConfig& product, const MetagameConfig& config)
{
    CheckProduct(product, config, product.ID);
}
}
