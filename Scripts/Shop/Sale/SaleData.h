// The timed sale that is running, and what the player has bought, which decides the sales and ads they get.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Serialization/Fields.h"

#include <string>
#include <vector>

namespace Lanternfold
{
struct SaleConfig;
struct SaleOfferConfig;

// The pages bought in one sale.
struct SaleRecordData
{
    std::string SaleID;
    std::vector<std::string> OfferIDs;
};
BOOST_DESCRIBE_STRUCT(SaleRecordData, (), (SaleID, OfferIDs))

struct SaleData
{
    std::string SaleID;
    float Timer = 0;
    bool MadeAnyPurchase = false;
    bool MadeCoinOrGemsPurchase = false;
    std::vector<SaleRecordData> SaleRecords;
    Event<> UpdatedEvent;
    Event<bool> ShowHideEvent; // not raised when the time runs out

    void Reset();

    bool HasSale() const { return !SaleID.empty(); }
    const SaleOfferConfig* GetGonfig() const;

    // The story's way in: starts the sale unless one is running, it is not meant for this player, or all its pages have
    // been bought.
    bool TryStart(const std::string& saleID);
    void Start(const std::string& saleID);
    void End();
    void Update(float seconds);

    bool IsMadePurchase(const std::string& saleID, const std::string& offerID) const;
    bool IsMadeAllPurchases(const SaleOfferConfig& config) const;
    void TrackPurchase(const std::string& saleID, const std::string& offerID);

    // Records a paid-for page and grants its bundle.
    void GivePage(const SaleConfig& page);
};
BOOST_DESCRIBE_STRUCT(SaleData, (), (SaleID, Timer, MadeAnyPurchase, MadeCoinOrGemsPurchase, SaleRecords))
}
