/*
 * Plays a purchase through a sheet and a ledger in the settings store. Buy leads to Pay, which
 * records the purchase as pending and then reports it to the listener; the entry stays until the
 * game calls Complete. Entries still pending are reported again at the next Initialize, so a
 * purchase is not forgotten when a run ends in between, and the listener must cope with hearing of
 * one transaction twice.
 */
#include "Platform/Desktop/StandIns/TestStore.h"

#include "Engine/Scene/Application.h"
#include "Platform/Deployment.h"
#include "Platform/Desktop/StandIns/StandInSheet.h"
#include "Platform/Desktop/StandIns/StoredRecord.h"

namespace Lanternfold
{
BOOST_DESCRIBE_STRUCT(StorePurchase, (), (ProductID, TransactionID))

namespace
{
// It shares a file with the save, so a purchase cannot be struck off on disk while its goods are not there yet.
constexpr const char* LedgerKey = "StandIns.Store";

struct Ledger
{
    // Counts up and is not lowered by Complete, so the ID of a finished purchase is not given out
    // again.
    int Transactions = 0;
    std::vector<StorePurchase> Pending;
};
BOOST_DESCRIBE_STRUCT(Ledger, (), (Transactions, Pending))

struct Catalogue
{
    std::string Currency;
    std::string PricePattern;
    std::map<std::string, double> Prices;
};
BOOST_DESCRIBE_STRUCT(Catalogue, (), (Currency, PricePattern, Prices))

std::string FailureMode()
{
    return Deployment::Current().Get("StandIns.Store");
}
}

void TestStore::Initialize(std::vector<StoreProduct> products, StoreListener listener)
{
    _Products = std::move(products);
    _Listener = std::move(listener);
    Application::Post({this, &TestStore::FinishInitializing});
}

void TestStore::FinishInitializing()
{
    const auto catalogue = LoadJsonResource<Catalogue>("Config/TestStore.json");
    if (!catalogue || FailureMode() == "unavailable")
        return _Listener.InitializeFailed("PurchasingUnavailable");

    for (StoreProduct& product : _Products)
    {
        if (const auto listed = catalogue->Prices.find(product.ID); listed != catalogue->Prices.end())
            product.Price = listed->second;
        product.IsoCurrencyCode = catalogue->Currency;
        product.LocalizedPrice = Format(catalogue->PricePattern, ToFixedText(product.Price, 2));
        product.Available = true;
    }
    _Listener.Initialized(_Products);
    // This follows Initialized, so the listener has the products first. The loop runs over its own
    // loaded copy, so a Complete called from Paid can rewrite the ledger without disturbing it.
    for (const StorePurchase& purchase : LoadStoredRecord<Ledger>(LedgerKey).Pending)
        _Listener.Paid(purchase);
}

void TestStore::Purchase(const std::string& productID)
{
    const auto product = std::ranges::find(_Products, productID, &StoreProduct::ID);
    if (product == _Products.end() || !product->Available)
        return Refuse(productID, "ProductUnavailable");

    const auto sheet = StandInSheet::Open("Store", {this, [this, productID] { Refuse(productID, "UserCancelled"); }});
    sheet->AddHeadline(product->LocalizedPrice);
    sheet->AddText(productID, 20);
    sheet->AddCloseButton("Cancel");
    // Closing with Pay in place of the dismissal keeps a bought product from being reported as
    // cancelled too.
    sheet->AddMainButton("Buy", {this, [this, sheet, productID] { sheet->Close([&] { Pay(productID); }); }});
}

void TestStore::Pay(const std::string& productID)
{
    if (FailureMode() == "decline")
        return Refuse(productID, "PaymentDeclined");

    Ledger ledger = LoadStoredRecord<Ledger>(LedgerKey);
    // After 4 transactions this one becomes "test-5", and 5 is stored.
    const StorePurchase purchase{productID, Format("test-{0}", ++ledger.Transactions)};
    ledger.Pending.push_back(purchase);
    // Stored before the listener hears of it: should the game stop in between, the next start
    // reports the purchase from the ledger.
    SaveStoredRecord(LedgerKey, ledger);
    Application::Post({this, [this, purchase] { _Listener.Paid(purchase); }});
}

void TestStore::Refuse(const std::string& productID, const std::string& reason)
{
    Application::Post({this, [this, productID, reason] { _Listener.Failed({productID}, reason); }});
}

void TestStore::Complete(const StorePurchase& purchase)
{
    Ledger ledger = LoadStoredRecord<Ledger>(LedgerKey);
    // Matched by transaction, since one product may be pending several times; an unknown ID
    // removes nothing.
    std::erase_if(ledger.Pending,
                  [&](const StorePurchase& each) { return each.TransactionID == purchase.TransactionID; });
    // No flush of its own: the game's save right after carries it to the disk together with the goods.
    SettingsStore::Current().Set(LedgerKey, ToJson(ledger));
}
}
