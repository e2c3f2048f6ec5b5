/*
 * Drives the shop, energy, hint and lootbox windows by taps, payments, cancels and restarts, then
 * compares the balances in Profile. The fixture's StoreRun plays the game, and SetUp empties the
 * pockets so that a balance equals what was gained. Order stops with the store's sheet still up,
 * which lets a test choose how and when the purchase goes on. After a restart the lobby has to be
 * reached before Profile is read, and Relaunch does both.
 */
#include "Engine/UI/Button.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Shop/Energy/EnergyPanel.h"
#include "Scripts/Shop/Energy/LowEnergyDialog.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/Shop/Products/ShopPanel.h"
#include "Tests/Support/StoreRun.h"

namespace Lanternfold
{
namespace
{
using Panel = TopDialog::PanelType;

class StorePanels : public testing::Test
{
protected:
    void SetUp() override
    {
        // The map is opened before the balances are written, so the values below are the ones a
        // test starts from.
        Game.OpenMap();
        ProfileData& data = Profile::Data();
        data.Coins = data.Diamonds = data.Hints = 0;
        data.Energy = 40;
    }

    void Open(Panel panel)
    {
        TopDialog::Instance->ShowPanel(panel);
        // Lets the panel come to rest, so that the taps that follow find its controls in place.
        Game.Settle();
    }

    static Ref<LootboxPanel> Lootbox() { return TopDialog::Instance->LootboxPanel; }

    void EmptyLootbox()
    {
        // Seven taps are the limit, so a box that refuses to empty fails the caller's checks
        // instead of looping for ever. Tapping also stops as soon as the panel is hidden or input
        // is blocked.
        for (int taps = 0; taps < 7 && Lootbox()->IsVisible() && !UIManager::Blocked(); ++taps)
            Game.Click("TakeAny");
        Game.Wait(2);
    }

    void Relaunch()
    {
        Game.Launch();
        // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
        // own checks.
        ASSERT_TRUE(Game.WaitForScene("Lobby"));
    }

    // Opens the shop with empty pockets, and leaves the store's sheet up for that product.
    void Order(const std::string& product)
    {
        Game.OpenMap();
        Profile::Data().Coins = Profile::Data().Diamonds = 0;
        // Offer controls are numbered by position, so a list of one makes Offer1 stand for
        // shop_offer_1 in every round.
        DataBase::MetagameConfig().ShopOffer.Items = {{"shop_offer_1", false}};
        // Saved before the purchase, so that a restart reads empty pockets and not the goods of
        // the round before.
        Profile::Save(true);
        Open(Panel::Shop);
        // A lootbox needs two more steps than an offer: the shelf is scrolled to its end, and the
        // tap opens a preview whose own Buy leads to the sheet.
        const bool isBox = product.starts_with("lootbox");
        if (isBox)
            ShopPanel::Instance->ScrollToEnd();
        Game.Click(product);
        if (isBox)
            Game.Click("Buy");
    }

    StoreRun Game;
};
}

TEST_F(StorePanels, AOneTimeOfferIsSavedAsBoughtAndLeavesTheShelf)
{
    // The flag marks the offer that can be bought once. As shop_offer_1 stands second here, its
    // control is Offer2.
    DataBase::MetagameConfig().ShopOffer.Items = {{"shop_offer_2", false}, {"shop_offer_1", true}};
    Open(Panel::Shop);
    EXPECT_FALSE(Game.FindControl("Offer3"));
    Game.Cancel("Offer2");
    EXPECT_EQ(Profile::Coins(), 0);

    Game.Click("Offer2");
    Game.Pay();
    // The offer without the flag keeps its place and its number when the other goes.
    EXPECT_TRUE(Game.FindControl("Offer1"));
    EXPECT_FALSE(Game.FindControl("Offer2"));

    // Kill and not Quit, so the goods, the bought offer and the purchase flag must survive without
    // an orderly exit.
    Game.Kill();
    Game.Launch();
    ASSERT_TRUE(Game.WaitForScene("Lobby"));
    EXPECT_EQ(Profile::Coins(), 1500);
    EXPECT_EQ(Profile::Diamonds(), 60);
    EXPECT_EQ(Profile::Data().BoughtShopOffers, std::vector<std::string>{"shop_offer_1"});
    EXPECT_TRUE(Profile::SaleData().MadeCoinOrGemsPurchase);
}

TEST_F(StorePanels, AKillAtAnyMomentAfterPayingGivesTheGoodsOnce)
{
    for (const auto& [product, coins, diamonds] : {std::tuple("Offer1", 1500, 60), {"lootbox_gold", 500, 15}})
        // The last two find the panel sliding away and the box open.
        for (const int frames : {0, 1, 2, 40, 150})
        {
            SCOPED_TRACE(Format("{0}, {1} frames after paying", product, frames));
            Order(product);
            const auto buy = Game.FindControl("Foot/Buy");
            ASSERT_TRUE(buy);
            // The button is raised directly and time then moves by Step, so the restart comes
            // after a known number of frames.
            buy->Control->Get<Button>()->ClickedEvent.Raise();
            Game.Step(frames);

            // The second start shows that the goods are not delivered for ever.
            for (int start = 0; start < 2; ++start)
            {
                Relaunch();
                // Exact sums catch both a loss and a second delivery: Offer1 paid twice would show
                // 3000 coins.
                EXPECT_EQ(std::pair(Profile::Coins(), Profile::Diamonds()), std::pair(coins, diamonds));
            }
        }
}

TEST_F(StorePanels, ABoughtLootboxIsOwedNoLongerThanItIsFull)
{
    for (const bool quit : {false, true})
    {
        Order("lootbox_gold");
        Game.Pay();
        // The coins are taken first. One round then empties the box and the other quits with the
        // diamonds still inside, and both must end with the same sums: the rest is paid, the coins
        // are not paid again.
        Game.Click("Coin");
        if (quit)
            Game.Quit();
        else
            EmptyLootbox();
        Relaunch();
        EXPECT_EQ(std::pair(Profile::Coins(), Profile::Diamonds()), std::pair(500, 15)) << quit;
    }
}

TEST_F(StorePanels, ABoughtLootboxIsPreviewedAndOpenedWhateverTheBackKeySays)
{
    Open(Panel::Shop);
    ShopPanel::Instance->ScrollToEnd();
    Game.Click("lootbox_gold");
    Game.PressBack();
    EXPECT_FALSE(ShopPanel::Instance->HasOnTopWindows());
    EXPECT_FALSE(Game.FindControl("Foot/Buy"));

    Game.Click("lootbox_gold");
    Game.Click("Buy");
    Game.Pay();
    // Here the back key must leave the open box alone, whereas it closed the preview above. The
    // tap on Coin that follows proves it.
    Game.PressBack();
    Game.Click("Coin");
    EXPECT_EQ(Profile::Coins(), 500);
    // Still 0, because an element is paid when it is taken and not when the box opens.
    EXPECT_EQ(Profile::Diamonds(), 0);
    EmptyLootbox();
    EXPECT_EQ(Profile::Coins(), 500);
    EXPECT_EQ(Profile::Diamonds(), 15);
    EXPECT_EQ(Profile::Hints(), 2);

    ASSERT_TRUE(Game.FindControl("lootbox_gold"));
    Game.PressBack();
    EXPECT_FALSE(ShopPanel::Instance->IsVisible());
    EXPECT_FALSE(UIManager::Blocked());
}

TEST_F(StorePanels, APreviewPutsThreeKindsInARowAndMoreInTwo)
{
    using Rows = std::map<std::string, std::vector<std::string>>;
    // The words in each row of the preview's boxes, in reading order.
    const auto rows = [&] {
        // A row gets its key when the first text is found in it, so a row without words is missing
        // from the map instead of being empty.
        Rows words;
        for (const ScreenText& text : Game.Texts())
            for (const std::string row : {"Panel1", "Panel2"})
                if (text.Path.find("LootboxAboutDialog/") != std::string::npos &&
                    text.Path.find("/" + row + "/") != std::string::npos)
                    words[row].push_back(text.Text);
        return words;
    };
    Open(Panel::Shop);
    ShopPanel::Instance->ScrollToEnd();

    Game.Click("lootbox_silver");
    // Three kinds all go into Panel2, and the missing Panel1 key is part of the check. Gold has
    // five, split two and three.
    EXPECT_EQ(rows(), (Rows{{"Panel2", {"150", "20", "1"}}}));
    Game.PressBack();

    Game.Click("lootbox_gold");
    EXPECT_EQ(rows(), (Rows{{"Panel1", {"500", "15"}}, {"Panel2", {"50", "2", "2"}}}));
}

TEST_F(StorePanels, ALootboxShowsAndCountsOnlyWhatItHolds)
{
    int hidden = 0;
    // Added once, outside the loop, so the count runs on: the panel must report its hiding exactly
    // once per opening.
    Lootbox()->HidedEvent.Add([&] { ++hidden; });
    for (int opening = 1; opening <= 2; ++opening)
    {
        Lootbox()->Show("silver", "test", true);
        Game.Wait(3);
        EXPECT_FALSE(Game.FindControl("Gem"));
        // Silver holds three kinds and no diamonds. If stray takes were counted, four of them
        // would be enough to finish the box with its coins still in it.
        for (int taps = 0; taps < 4; ++taps)
            Lootbox()->OnTake(LootboxElement::Diamonds);
        Game.Wait(3);
        EXPECT_TRUE(Game.FindControl("Coin"));
        EmptyLootbox();
        EXPECT_EQ(hidden, opening);
        EXPECT_EQ(Profile::Coins(), 150 * opening);
        EXPECT_FALSE(UIManager::Blocked());
    }
}

TEST_F(StorePanels, QuittingOverAnOpenLootboxKeepsItsContents)
{
    Lootbox()->Show("gold", "test", true);
    Game.Wait(3);
    Game.Click("Gem");
    Game.Quit();
    Game.Launch();
    ASSERT_TRUE(Game.WaitForScene("Lobby"));
    EXPECT_EQ(Profile::Diamonds(), 15);
    EXPECT_EQ(Profile::Coins(), 500);
}

TEST_F(StorePanels, ALootboxThatCannotBeOpenedLetsItsCallerGoOn)
{
    // Silver keeps its layout but loses its configuration, while wooden has no layout, so the two
    // rounds reach different errors.
    std::erase_if(DataBase::MetagameConfig().LootboxConfigs, [](const auto& box) { return box.Name == "silver"; });
    for (const auto& [id, error] : {std::pair("wooden", "No lootbox layout"), std::pair("silver", "not found")})
    {
        bool hidden = false;
        Lootbox()->Show(id, "test", true);
        // Attached after Show has returned, so the hiding must be reported later; an event raised
        // inside Show would be missed and the caller would wait for ever.
        Lootbox()->HidedEvent.Set([&] { hidden = true; });
        Game.Step(2);
        Game.ExpectErrors(error);
        EXPECT_TRUE(hidden);
        EXPECT_FALSE(Lootbox()->IsVisible() || UIManager::Blocked());
    }
}

TEST_F(StorePanels, FoodIsBoughtWithDiamondsOrAVideoAndOverfillsTheBar)
{
    Profile::FoodGet("Coffee")->Value = 1;
    Open(Panel::Energy);
    // There are no diamonds yet, so the tap leads to the shop.
    Game.Click("Burger");
    EXPECT_TRUE(ShopPanel::Instance->IsVisible());
    Game.PressBack();

    Profile::Data().Diamonds = DataBase::MetagameConfig().GetFoodConfig("Burger")->DiamondCost + 1;
    Game.Click("Burger");
    EXPECT_EQ(Profile::Diamonds(), 1);
    Game.Click("Burger");
    // The first tap bought the Burger and this one ate it: 40 + 100 = 140, above the usual 100.
    EXPECT_EQ(Profile::Energy(), 140);
    EXPECT_EQ(Profile::FoodGet("Burger")->Value, 0);

    Game.Click("Coffee");
    // The first tap drinks the one Coffee in stock and brings 140 to 160. The second finds none
    // and starts a video, which puts one back.
    Game.Click("Coffee");
    Game.Wait(6);
    Game.Click("Foot/Close");
    EXPECT_EQ(Profile::FoodGet("Coffee")->Value, 1);
    EXPECT_EQ(Profile::Energy(), 160);
}

TEST_F(StorePanels, TheCakeAndTheBiggerBarAreBought)
{
    Open(Panel::Energy);
    Game.Cancel("Cake");
    // The message box takes the back key, and the panel stays under it.
    Game.Click("Cake");
    Game.Click("Foot/Close");
    Game.PressBack();
    EXPECT_TRUE(EnergyPanel::Instance->IsVisible());
    Game.DismissMessage();
    EXPECT_TRUE(EnergyPanel::Instance->IsVisible());
    Game.Click("Cake");
    Game.Pay();
    EXPECT_EQ(Profile::Data().CakesCount, 1);
    // A cake is bought with money but sets no coin or gem flag, unlike the offer in the first
    // test.
    EXPECT_FALSE(Profile::SaleData().MadeCoinOrGemsPurchase);

    Profile::Data().CakesCount = 2;
    Game.Click("Cake");
    EXPECT_TRUE(Profile::IsUsingCake());
    EXPECT_EQ(Profile::Energy(), 100);
    // While one runs, the button sells.
    Game.Cancel("Cake");
    // One of the two cakes was eaten above, and the cancelled purchase neither adds nor takes one.
    EXPECT_EQ(Profile::Data().CakesCount, 1);

    Game.Click("ExtendedEnergyBar");
    Game.Pay();
    EXPECT_EQ(Profile::Energy(), 150);
    EXPECT_FALSE(Game.FindControl("ExtendedEnergyBar"));
}

TEST_F(StorePanels, TheLowEnergyWindowLeadsToThePanelOnceAndGoesWhenTheBarIsFull)
{
    // Closing the window opens the energy panel the first time, and that panel then needs a Close
    // of its own. The second time nothing follows.
    for (const bool first : {true, false})
    {
        LowEnergyDialog::Instance->Show(PlayLocationType::Lobby);
        Game.Settle();
        Game.Click("Close");
        EXPECT_EQ(EnergyPanel::Instance->IsVisible(), first);
        if (first)
            Game.Click("Close");
    }
    // One short of a full bar, so a single recovery period fills it and the window has to go by
    // itself.
    Profile::Data().Energy = 99;
    LowEnergyDialog::Instance->Show(PlayLocationType::Lobby);
    Game.Settle();
    EXPECT_TRUE(LowEnergyDialog::Instance->IsVisible());
    Game.Wait(Profile::OneEnergyRecoveryTime());
    EXPECT_FALSE(LowEnergyDialog::Instance->IsVisible());
}

TEST_F(StorePanels, HintsComeForAVideoThenForDiamondsOrMoney)
{
    GameOptions::HintsForAdOffers = 1;
    Profile::Data().Diamonds = 7;
    Open(Panel::Hint);
    Game.Click("Pack1");
    Game.Wait(6);
    Game.Click("Foot/Close");
    EXPECT_EQ(std::pair(Profile::Hints(), Profile::Diamonds()), std::pair(1, 7));
    EXPECT_FALSE(TopDialog::Instance->IsVisible());

    Open(Panel::Hint);
    Game.Click("Pack1");
    // The free video is used up, so the pack now costs diamonds: 7 - 5 = 2. Those 2 do not cover
    // Pack2, which leads to the shop, and Pack3 is paid with money and adds 25 hints.
    EXPECT_EQ(std::pair(Profile::Hints(), Profile::Diamonds()), std::pair(2, 2));

    Open(Panel::Hint);
    Game.Click("Pack2");
    EXPECT_TRUE(ShopPanel::Instance->IsVisible());
    Game.PressBack();
    Game.Cancel("Pack3");
    Game.Click("Pack3");
    Game.Pay();
    EXPECT_EQ(std::pair(Profile::Hints(), Profile::Diamonds()), std::pair(27, 2));
    EXPECT_FALSE(TopDialog::Instance->IsVisible() || UIManager::Blocked());
}
}
