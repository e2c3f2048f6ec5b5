/*
 * Keeps the running sale with its countdown, and the record of pages bought. TryStart decides
 * whether the player may get a sale and leaves the rest to Start; Update counts down and clears
 * SaleID at zero, which is what HasSale tests. GivePage records a page through TrackPurchase, and
 * the IsMade queries read those records, so a sale whose pages are all bought does not start
 * again.
 */
#include "Scripts/Shop/Sale/SaleData.h"

#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
void SaleData::Reset()
{
    *this = SaleData();
}

const SaleOfferConfig* SaleData::GetGonfig() const
{
    return DataBase::MetagameConfig().GetSaleOfferConfig(SaleID);
}

bool SaleData::TryStart(const std::string& saleID)
{
    const SaleOfferConfig* sale = DataBase::MetagameConfig().GetSaleOfferConfig(saleID);
    if (HasSale() || !sale || IsMadeAllPurchases(*sale))
        return false;
    if ((sale->DidNotBoughtGemsOrCoins && MadeCoinOrGemsPurchase) || (sale->DidNotBoughtAnything && MadeAnyPurchase))
        return false;
    Start(saleID);
    return true;
}

// Called directly, it passes over TryStart's checks on the player and on a running sale, which it
// then replaces.
void SaleData::Start(const std::string& saleID)
{
    const SaleOfferConfig* sale = DataBase::MetagameConfig().GetSaleOfferConfig(saleID);
    if (!sale || IsMadeAllPurchases(*sale))
        return;
    SaleID = saleID;
    Timer = sale->Time;
    ShowHideEvent.Raise(true);
}

void SaleData::End()
{
    SaleID.clear();
    Timer = 0;
    ShowHideEvent.Raise(false);
}

void SaleData::Update(float seconds)
{
    if (!HasSale())
        return;
    // Clamping makes the exact test for 0 below reliable: 0.3 seconds left and a step of 0.5 give
    // 0, not -0.2.
    Timer = std::max(Timer - seconds, 0.0f);
    if (Timer == 0)
        SaleID.clear();
    // Raised after the id is cleared, so on the last step listeners find no sale and a timer of 0.
    // SaleDialog and UISaleButton learn of the expiry this way.
    UpdatedEvent.Raise();
}

bool SaleData::IsMadePurchase(const std::string& saleID, const std::string& offerID) const
{
    const SaleRecordData* record = FindBy(SaleRecords, &SaleRecordData::SaleID, saleID);
    return record && Contains(record->OfferIDs, offerID);
}

bool SaleData::IsMadeAllPurchases(const SaleOfferConfig& config) const
{
    const SaleRecordData* record = FindBy(SaleRecords, &SaleRecordData::SaleID, config.ID);
    // The record is required first, because all_of is true for an empty list: a sale without pages
    // would otherwise count as bought out from the start.
    return record && std::ranges::all_of(config.SaleConfigIDs,
                                         [&](const auto& page) { return Contains(record->OfferIDs, page); });
}

void SaleData::TrackPurchase(const std::string& saleID, const std::string& offerID)
{
    SaleRecordData* record = FindBy(SaleRecords, &SaleRecordData::SaleID, saleID);
    if (!record)
        SaleRecords.push_back({saleID, {offerID}});
    else if (!Contains(record->OfferIDs, offerID))
        record->OfferIDs.push_back(offerID);
}

void SaleData::GivePage(const SaleConfig& page)
{
    MadeAnyPurchase = true;
    // The sale is found from the page and not from SaleID, so a page paid for just after the time
    // ran out is still recorded.
    if (const SaleOfferConfig* sale = DataBase::MetagameConfig().GetSaleOfferConfigForSaleID(page.ID))
        TrackPurchase(sale->ID, page.ID);

    if (page.BonusHintCount > 0)
        Profile::SetHints(Profile::Hints() + page.BonusHintCount);
    if (page.BonusFoodCount > 0)
        Profile::FoodAdd(page.BonusFoodID, page.BonusFoodCount);
    if (page.CoinCount > 0)
        Profile::ChangeCoins(page.CoinCount, CustomAnalytics::Purchase, page.ID);
    if (page.DiamondCount > 0)
        Profile::ChangeDiamonds(page.DiamondCount, CustomAnalytics::Purchase, page.ID);
    if (page.FoodCount > 0)
        Profile::FoodAdd(page.FoodID, page.FoodCount);
    if (page.HintCount > 0)
        Profile::SetHints(Profile::Hints() + page.HintCount);
}
}
