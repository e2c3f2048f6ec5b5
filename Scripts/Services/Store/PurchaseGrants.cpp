/*
 * Turns a product id into changes to the player's profile. GivePurchase looks the product up and
 * first offers it to GiveFeature, which handles the products known by id; the rest are granted
 * according to their product type. Amounts and lootboxes come from the configuration. None of
 * these functions calls Profile::Save; BillingManager does so after the grant.
 */
#include "Scripts/Services/Store/PurchaseGrants.h"

#include "Engine/Core/Log.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Lootbox/OpenLootbox.h"

namespace Lanternfold
{
namespace
{
constexpr const char* Reason = "purchase";

void MarkCurrencyPurchase()
{
    Profile::SaleData().MadeAnyPurchase = true;
    Profile::SaleData().MadeCoinOrGemsPurchase = true;
}

void GiveLootbox(const std::string& lootboxID)
{
    // A product without a box has an empty id here. An id with no configuration gives nothing
    // either.
    if (lootboxID.empty())
        return;
    if (const LootboxConfig* config = DataBase::MetagameConfig().GetLootboxConfig(lootboxID))
        OpenLootbox(*config).TakeAll();
}

void GiveEntry(const ProductConfig& product, const GameResourceTypeConfig& entry)
{
    // A box is opened on the spot and its contents taken. Subscription and reputation entries are
    // skipped, and any other resource is credited with its total count.
    if (entry.Name == GameResourceType::Lootbox)
        GiveLootbox(entry.ID);
    else if (entry.Name != GameResourceType::Subscription && entry.Name != GameResourceType::Reputation)
        Profile::GiveGameResource(entry.Name, entry.TotalCount(), Reason, product.ID);
}

void GiveCurrency(const ProductConfig& product, GameResourceType currency)
{
    MarkCurrencyPurchase();
    // Only the named currency and a box are given: a coin product that also lists diamonds yields
    // the coins and the box, not the diamonds. GiveCompound, by contrast, goes through all
    // entries.
    for (const GameResourceType kind : {currency, GameResourceType::Lootbox})
        if (const GameResourceTypeConfig* entry = product.GetResource(kind))
            GiveEntry(product, *entry);
}

void GiveCompound(const ProductConfig& product)
{
    MarkCurrencyPurchase();
    for (const GameResourceTypeConfig& entry : product.Resources)
        GiveEntry(product, entry);
}

void GiveSale(const ProductConfig& product)
{
    if (const SaleConfig* page = DataBase::MetagameConfig().GetSaleConfig(product.ID))
        Profile::SaleData().GivePage(*page);
}

void GiveSubscription(const ProductConfig& product)
{
    // An id other than these two changes nothing.
    if (product.ID == MetagameConfig::SubscriptionID_EnergyStack)
        Profile::SetSubscriptionEnergy(true);
    else if (product.ID == MetagameConfig::SubscriptionID_Vip)
        Profile::SetSubscriptionVip(true);
}

void GiveTickets(const ProductConfig& product)
{
    const auto& packs = DataBase::MetagameConfig().TicketShopConfigs;
    const auto pack = std::ranges::find(packs, product.ID, &TicketShopConfig::ID);
    // Leaves before MadeAnyPurchase is set, so a product without a pack does not mark the player
    // as a buyer.
    if (pack == packs.end())
        return;
    Profile::SaleData().MadeAnyPurchase = true;
    Profile::GiveGameResource(GameResourceName::Ticket, pack->Count, "");
    if (pack->Coffee)
        Profile::GiveGameResource(GameResourceName::Coffee, 1, "");
    GiveLootbox(pack->LootboxID);
}

// The cake, the pig bank and the miner are known by their ids, not by a product type.
bool GiveFeature(const ProductConfig& product)
{
    // An offer can be bought under its sale id or its usual id, and both lead to the same miner.
    const auto& offers = DataBase::MetagameConfig().MinerConfig.Offers;
    const auto offer = std::ranges::find_if(offers, [&](const MinerOfferConfig& each) {
        return each.SaleProductID == product.ID || each.UsualProductID == product.ID;
    });
    if (offer != offers.end())
    {
        MinerData& miner = Profile::Data().MinerData;
        // The index is the offer's position in the configuration, so the third offer gives 2.
        // Reordering the offers changes what an index already held in the profile refers to.
        miner.MinerIndex = static_cast<int>(offer - offers.begin());
        miner.Buy();
    }
    else if (product.ID == MetagameConfig::ProductPigBank)
        Profile::Data().PigBankData.Buy();
    else if (product.ID == MetagameConfig::ProductCake)
    {
        Profile::SaleData().MadeAnyPurchase = true;
        ++Profile::Data().CakesCount;
    }
    else
        return false;
    return true;
}
}

void GivePurchase(const std::string& productId)
{
    Log::Info("GivePurchase: {0}", productId);
    const ProductConfig* product = DataBase::MetagameConfig().GetProductConfig(productId);
    // A product handled by GiveFeature must not reach the switch, or its type could grant
    // something on top.
    if (!product || GiveFeature(*product))
        return;

    switch (product->ProductType)
    {
    case ProductType::Coin:
        return GiveCurrency(*product, GameResourceType::Coin);
    case ProductType::Diamond:
        return GiveCurrency(*product, GameResourceType::Diamond);
    case ProductType::Sale:
        return GiveSale(*product);
    case ProductType::Subscription:
        return GiveSubscription(*product);
    case ProductType::Ticket:
        return GiveTickets(*product);
    case ProductType::Compound:
    case ProductType::Lootbox:
        return GiveCompound(*product);
    case ProductType::ExtendedEnergyBar:
        return Profile::SetExtendedEnergyBar(true);
    case ProductType::VipProduct:
        Profile::Data().VipProduct = true;
        return;
    case ProductType::Reference:
        return;
    }
}
}
