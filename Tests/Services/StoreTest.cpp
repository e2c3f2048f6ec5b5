/*
 * Checks that what is paid for in the test store is granted once, and that a failed purchase
 * grants nothing. A purchase starts either from a WaitingScreen, which hears the answer and grants
 * the goods itself, or straight from the store with nobody waiting, where the game has to grant
 * them. The tests cut a purchase short by relaunching after some frames or by dropping later
 * writes to the settings, then compare the profile after further starts. The remaining ones cover
 * price texts, reported events and the grants themselves.
 */
#include "ServicesFixture.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Store/BillingManager.h"
#include "Scripts/Services/Store/PurchaseGrants.h"
#include "Scripts/UI/Dialogs/UIManager.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Platform/Desktop/FileSettingsStore.h"

namespace Lanternfold
{
namespace
{
using testing::ElementsAre;

// The configuration must hold a product of this type, since the result of the search is used
// without a check.
ProductConfig FirstOf(ProductType type)
{
    return *std::ranges::find(DataBase::MetagameConfig().Products, type, &ProductConfig::ProductType);
}

// A store screen: it hears one answer, and grants what it asked for the way its screen does (by default the coins).
struct WaitingScreen : Referable
{
    explicit WaitingScreen(const ProductConfig& product, std::function<void()> give = {})
    {
        if (!give)
            give = [product] {
                Profile::ChangeCoins(product.GetResource(GameResourceType::Coin)->TotalCount(), "purchase", product.ID);
            };
        // The block and the listener are in place before BuyItem, so even an answer that comes at
        // once finds both. The answer, whatever it is, lifts the block.
        UIManager::Block(true);
        BillingManager::UI_PurchaseCompletedEvent.Add(this, [this, give](const std::string&, PurchaseState state) {
            Answers.push_back(state);
            UIManager::Unblock();
            if (state == PurchaseState::Purchased)
                give();
        });
        BillingManager::Instance->BuyItem(product.ID_Android);
    }

    std::vector<PurchaseState> Answers;
};

// The settings file as a kill leaves it: the writes after the first few never reach the disk.
class StoreKilledAfter : public FileSettingsStore
{
public:
    StoreKilledAfter(const std::filesystem::path& folder, int writes) : FileSettingsStore(folder), _WritesLeft(writes)
    {
    }

    // Claims success once the count is used up, so the game carries on as if it had saved. With 2,
    // the first two flushes reach the disk and later ones do not; with 0, none does.
    bool Flush() override { return _WritesLeft-- <= 0 || FileSettingsStore::Flush(); }

private:
    int _WritesLeft;
};

TEST(Store, PricesLoseOnlyEmptyDecimals)
{
    // Each row has the code, the price, the store's text and the expected text. "US$4.99" keeps
    // its decimals, "CHF 3.00" loses them, and in "1.000,00" only the part after the comma goes,
    // since the point there separates thousands.
    const std::tuple<const char*, double, const char*, const char*> cases[] = {
        {"USD", 4.99, "US$4.99", "$4.99"}, {"EUR", 5, "5,00 €", "€5"},           {"RUB", 149, "149 ₽", "149руб."},
        {"CHF", 3, "CHF 3.00", "CHF 3"},   {"KRW", 12000, "₩12,000", "₩12,000"}, {"COP", 1000, "1.000,00", "1.000"}};
    for (const auto& [code, price, given, shown] : cases)
        EXPECT_EQ(BillingManager::PriceText({.Price = price, .LocalizedPrice = given, .IsoCurrencyCode = code}), shown);
}

TEST(Store, AKillAtAnyMomentAfterPayingGivesTheGoodsOnce)
{
    // The coin total expected after the purchase. The first case holds it by reference, and it is
    // set anew for each game.
    int coinsAfter = 0;
    struct Case
    {
        std::string ID;
        // What its screen grants; none for a product that no screen sells.
        std::function<void()> Give;
        std::function<bool()> Owned;
    };
    // An empty Give means that no screen waits, so coins_1 and vip are bought straight from the
    // store. The coin case compares for equality, so goods given twice fail it as well as goods
    // not given.
    const Case cases[] = {
        {"coins_1", {}, [&] { return Profile::Coins() == coinsAfter; }},
        {"extended_energy_bar", [] { Profile::SetExtendedEnergyBar(true); },
         [] { return Profile::Data().ExtendedEnergyBar; }},
        {MetagameConfig::SubscriptionID_Vip, [] { Profile::SetSubscriptionVip(true); },
         [] { return Profile::Data().VipSubscription; }},
        {MetagameConfig::SubscriptionID_EnergyStack, [] { Profile::SetSubscriptionEnergy(true); },
         [] { return Profile::Data().EnergySubscription; }},
        {"vip", nullptr, [] { return Profile::Data().VipProduct; }},
    };
    for (const Case& each : cases)
        for (int frames = 0; frames < 5; ++frames)
        {
            OnlineGame game;
            const ProductConfig product = *DataBase::MetagameConfig().GetProductConfig(each.ID);
            // Worked out before paying, which also makes Owned false for the coins until they
            // arrive.
            if (product.ProductType == ProductType::Coin)
                coinsAfter = Profile::Coins() + product.GetResource(GameResourceType::Coin)->TotalCount();
            ASSERT_FALSE(each.Owned()) << each.ID;
            std::optional<WaitingScreen> screen;
            if (each.Give)
                screen.emplace(product, each.Give);
            else
                Store::Current().Purchase(product.ID_Android);
            game.Step(2);
            ASSERT_TRUE(game.Shows("Test store: no money is charged"));
            // Raises the click directly instead of tapping, so that only the frames counted below
            // pass between paying and the relaunch.
            game.FindControl("Buy")->Control->Get<Button>()->ClickedEvent.Raise();
            game.Step(frames);

            // The second start shows that the purchase was completed, not delivered for ever.
            for (int start = 0; start < 2; ++start)
            {
                game.Relaunch();
                EXPECT_TRUE(each.Owned()) << each.ID << ", " << frames << " frames after paying";
            }
        }
}

TEST(Store, AKillBetweenAnyTwoWritesOfAPurchaseGivesTheGoodsOnce)
{
    for (const bool screenWaits : {true, false})
        for (int writes = 0; writes < 4; ++writes)
        {
            OnlineGame game;
            const ProductConfig product = FirstOf(ProductType::Coin);
            // Despite its name, this is the number of coins that the product gives.
            const int price = product.GetResource(GameResourceType::Coin)->TotalCount();
            const int coins = Profile::Coins();
            std::optional<WaitingScreen> screen;
            if (screenWaits)
                screen.emplace(product);
            else
                Store::Current().Purchase(product.ID_Android);
            game.Step(2);
            // Installed once the sheet is open, so the count starts with the writes that follow,
            // not with those of the game's start.
            SettingsStore::Install<StoreKilledAfter>(game.DataFolder(), writes);
            ASSERT_TRUE(game.Choose("Buy"));
            game.Step(5);

            // The first start may still deliver a pending purchase; the second would show it being
            // delivered again.
            game.Relaunch();
            game.Relaunch();
            // Before the store's own first write nothing was paid.
            EXPECT_EQ(Profile::Coins(), writes == 0 ? coins : coins + price)
                << writes << " writes, screen waiting: " << screenWaits;
        }
}

// The game has no such product, and would log each start that finds it pending.
TEST(Store, WhatTheDeveloperSceneBuysIsCompletedThere)
{
    OnlineGame game;
    SceneManager::Load("SubscriptionTest");
    ASSERT_TRUE(game.Choose("Subscribe"));
    ASSERT_TRUE(game.Choose("Buy"));
    game.Step(3);

    game.Kill();
    // One purchase was made and none is pending. The value is read after the kill, so it shows
    // what had been saved by then.
    EXPECT_EQ(game.SavedValue("StandIns.Store"), R"({"Transactions":1,"Pending":[]})");
    game.Relaunch();
}

TEST(Store, EveryWayOfNotPayingIsOneFailure)
{
    for (const std::string mode : {"", "decline", "unavailable"})
    {
        OnlineGame game;
        // The mode is set before the relaunch, so the game starts with it. The empty mode leaves
        // the store working, and there the player backs out of the sheet.
        game.Deploy("StandIns.Store", mode);
        game.Relaunch();
        if (mode == "unavailable")
            game.ExpectErrors("OnInitializeFailed");
        const int coins = Profile::Coins();

        const WaitingScreen screen(FirstOf(ProductType::Coin));
        if (mode == "decline")
            game.Choose("Buy");
        else
            game.Back();
        game.Wait(1);
        EXPECT_THAT(screen.Answers, ElementsAre(PurchaseState::Failed)) << mode;
        EXPECT_EQ(game.Reports("game", "fb_mobile_purchase_cancelled").size(), 1u) << mode;
        // Starts once more with a working store: a failed purchase wrongly left pending would be
        // granted now and change the coins.
        game.Deploy("StandIns.Store", "");
        game.Relaunch();
        EXPECT_EQ(Profile::Coins(), coins) << mode;
    }
}

TEST(Store, ALateAnswerForAnotherProductPassesTheWaitingScreenBy)
{
    OnlineGame game;
    const ProductConfig late = FirstOf(ProductType::Diamond);
    const int diamonds = Profile::Diamonds() + late.GetResource(GameResourceType::Diamond)->TotalCount();
    const WaitingScreen screen(FirstOf(ProductType::Coin));
    // Two purchases are now open. The first tap on Buy pays for the diamonds, asked for last, and
    // the screen waiting for coins must not take that answer as its own.
    Store::Current().Purchase(late.ID_Android);

    ASSERT_TRUE(game.Choose("Buy"));
    game.Step(3);
    EXPECT_EQ(Profile::Diamonds(), diamonds);
    EXPECT_TRUE(screen.Answers.empty());

    ASSERT_TRUE(game.Choose("Buy"));
    game.Step(3);
    EXPECT_THAT(screen.Answers, ElementsAre(PurchaseState::Purchased));
    // Both purchases are reported, but only one of them as the player's first.
    EXPECT_EQ(game.Reports("social", "fb_mobile_purchase").size(), 2u);
    EXPECT_EQ(game.Reports("social", "first_purchase").size(), 1u);
}

TEST(Store, WhatIsPaidForWithNoScreenWaitingIsGranted)
{
    OnlineGame game;
    const MetagameConfig& config = DataBase::MetagameConfig();
    // A reference, so later reads of data show what each grant has changed.
    ProfileData& data = Profile::Data();

    GivePurchase(MetagameConfig::ProductCake);
    EXPECT_EQ(data.CakesCount, 1);

    const int diamonds = data.Diamonds;
    GivePurchase(MetagameConfig::ProductPigBank);
    // With no screen to say how full the bank is, the grant is its full amount.
    EXPECT_EQ(data.Diamonds, diamonds + config.PigBankConfig.MaxDiamonds);

    const int coins = data.Coins;
    // The offer at index 1 must start the miner with that same index and also pay its one-time
    // coins.
    GivePurchase(config.MinerConfig.Offers[1].SaleProductID);
    EXPECT_EQ(std::tie(data.MinerData.State, data.MinerData.MinerIndex), std::tuple(MinerState::Work, 1));
    EXPECT_EQ(data.Coins, coins + config.MinerConfig.Offers[1].OneTimeCoins);

    GivePurchase("nonsense");
    game.ExpectErrors("Product not found <nonsense>");

    // Every product that does more than lend its price gives something, and not just a flag for having bought.
    std::vector<ProductConfig> products = config.Products;
    products.insert(products.end(), config.SaleConfigs.begin(), config.SaleConfigs.end());
    products.insert(products.end(), config.SubscriptionConfigs.begin(), config.SubscriptionConfigs.end());
    products.insert(products.end(), config.TicketShopConfigs.begin(), config.TicketShopConfigs.end());
    // Only these values count as goods. A product that changes nothing else than, say, the number
    // of cakes would fail below.
    const auto goods = [&] {
        return std::tuple(data.Coins, data.Diamonds, data.Tickets, data.Hints, data.EnergySubscription,
                          data.VipSubscription, data.VipProduct, data.ExtendedEnergyBar);
    };
    for (const ProductConfig& product : products)
    {
        // Grants add up from product to product, so the comparison starts anew each time. A
        // product that gives only a flag passes only while that flag is not yet set.
        const auto before = goods();
        GivePurchase(product.ID_Android);
        EXPECT_TRUE(product.ProductType == ProductType::Reference || goods() != before) << product.ID;
    }
}
}
}
