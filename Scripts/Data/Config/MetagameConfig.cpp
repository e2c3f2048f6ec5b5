/*
 * Looks up products, lootboxes, food and sales in the config's tables, and derives levels, badges
 * and costs from them. The pointers it returns lead into those tables' vectors, so they hold only
 * while the vector is not resized. Initialize has to run before GetRequiredBadges, whose table is
 * empty until then.
 */
#include "Scripts/Data/Config/MetagameConfig.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/Containers/Lookup.h"

#include <numeric>

namespace Lanternfold
{
namespace
{
template <class Products>
const ProductConfig* FindProductIn(const Products& products, std::string_view id)
{
    for (const ProductConfig& product : products)
        if (product.ID == id || product.ID_Android == id)
            return &product;
    return nullptr;
}
}

void MetagameConfig::Initialize()
{
    DailyChallengeConfig.Initialize();
    ReputationConfig.Initialize();
    InitializeRemoteSettings();
}

const ProductConfig* MetagameConfig::FindProductConfig(std::string_view id) const
{
    // The braces run all four searches before the loop starts; an id present in two lists gives
    // the entry of the earlier one, Products first.
    for (const ProductConfig* product : {FindProductIn(Products, id), FindProductIn(SaleConfigs, id),
                                         FindProductIn(SubscriptionConfigs, id), FindProductIn(TicketShopConfigs, id)})
        if (product)
            return product;
    return nullptr;
}

const ProductConfig* MetagameConfig::GetProductConfig(std::string_view id) const
{
    return LoggedIfNull(FindProductConfig(id), "Product not found <{0}>", id);
}

ProductConfig* MetagameConfig::GetProductConfig(std::string_view id)
{
    // as_const picks the const overload; without it this method would call itself without end.
    return const_cast<ProductConfig*>(std::as_const(*this).GetProductConfig(id));
}

const LootboxConfig* MetagameConfig::GetLootboxConfig(std::string_view id) const
{
    return LoggedIfNull(FindBy(LootboxConfigs, &LootboxConfig::Name, id), "LootboxConfig not found <{0}>", id);
}

const FoodConfig* MetagameConfig::GetFoodConfig(std::string_view foodID) const
{
    return LoggedIfNull(FindByID(FoodConfigs, foodID), "FoodConfig not found for <{0}>", foodID);
}

const SaleConfig* MetagameConfig::GetSaleConfig(std::string_view id) const
{
    return FindByID(SaleConfigs, id);
}

const SaleOfferConfig* MetagameConfig::GetSaleOfferConfig(std::string_view id) const
{
    return FindByID(SaleOfferConfigs, id);
}

const SaleOfferConfig* MetagameConfig::GetSaleOfferConfigForSaleID(std::string_view saleID) const
{
    for (const SaleOfferConfig& sale : SaleOfferConfigs)
        if (Contains(sale.SaleConfigIDs, saleID))
            return &sale;
    return nullptr;
}

const CustomizationLocationConfig& MetagameConfig::GetCustomizationLocation(CustomizationName name) const
{
    // The enum's value is the index, so the table must keep the enum's order; at throws when it is
    // too short.
    return CustomizationLocations.at(static_cast<int>(name));
}

int MetagameConfig::GetRequiredBadges(int episodeIndex) const
{
    // With the seven default entries, episode index 10 becomes 6 and needs 9 badges.
    return EpisodeRequireBadges.at(std::min(episodeIndex, CountOf(EpisodeRequireBadges) - 1));
}

int MetagameConfig::GetExperienceForLevel(int level) const
{
    // Entry 0 is the step from level 1 to 2, so level 3 sums two entries: 120 + 300 = 420 by the
    // default table. Level 1 or below gives 0, and a level past the maximum gives the whole sum.
    const int levelsGained = std::clamp(level, 1, MaxPlayerLevel()) - 1;
    return std::reduce(PlayerExperience.begin(), PlayerExperience.begin() + levelsGained);
}

int MetagameConfig::GetTotalAchievements() const
{
    int total = 0;
    // Counts levels, so an achievement with three of them adds 3.
    for (const AchievementConfig& achievement : AchievementConfigs)
        total += CountOf(achievement.Levels);
    return total;
}

int MetagameConfig::GetSpeedUpCost(float seconds) const
{
    // Rounds up: at 600 seconds a diamond, 601 seconds cost 2.
    return CeilToInt(seconds / static_cast<float>(SecondsForDiamond));
}
}
