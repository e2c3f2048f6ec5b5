#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Shop/Miner/MinerDialog.h"
#include "Scripts/Shop/Miner/MinerOfferDialog.h"
#include "Scripts/Shop/PigBank/PigBankFullDialog.h"
#include "Scripts/Shop/Sale/SaleDialog.h"
#include "Scripts/Shop/Vip/VipDetectiveCaseDialog.h"
#include "Scripts/Shop/Vip/VipSubscriptionDialog.h"
#include "Scripts/Story/Research/ResearchDialog.h"
#include "Tests/Support/StoreRun.h"
#include "Tests/Support/StoryRun.h"

namespace Lanternfold
{
namespace
{
class Offers : public testing::Test
{
protected:
    void OpenMap(const std::function<void(ProfileData&)>& prepare = [](ProfileData&) {})
    {
        Game.OpenMap(1, [&] {
            // Emptied before prepare runs, so a test can still set balances of its own. Tests that
            // open the map repeatedly start each round from 0 again.
            Profile::Data().Coins = Profile::Data().Diamonds = 0;
            prepare(Profile::Data());
        });
    }

    // A day passes without the offers that greet a new session.
    static void PassDay()
    {
        // Only these two clocks move. A test that needs a sale to run out must update SaleData
        // itself.
        Profile::Data().MinerData.Update(86400);
        Profile::UpdateVipCase(86400);
    }

    StoreRun Game;
};
}

TEST_F(Offers, TheMinerIsBoughtPaysDailyAndMovesOnToTheNextOffer)
{
    OpenMap([](ProfileData& data) { data.MinerData.StartSale(); });
    Game.Click("Miner");
    EXPECT_TRUE(Game.Shows("$3.99") && Game.Shows("$1.99"));
    // A cancelled purchase has to leave the offer open, since Buy is tapped again right after it.
    Game.Cancel("Buy");
    Game.Click("Buy");
    Game.Pay();
    EXPECT_EQ(Profile::Coins(), 500);

    Game.Click("Miner");
    for (int day = 1; day <= 7; ++day)
    {
        // Nothing can be collected until a day has passed. The diamonds start at 0, so the seventh
        // payout makes 140.
        EXPECT_FALSE(MinerDialog::Instance->GetButton->IsInteractable());
        PassDay();
        Game.Click("Collect");
        EXPECT_EQ(Profile::Diamonds(), 20 * day);
    }
    // After the last payout the miner's dialog closes by itself, and the same button then leads to
    // the next offer.
    Game.Wait(2);
    EXPECT_FALSE(MinerDialog::Instance->IsVisible());
    Game.Click("Miner");
    EXPECT_TRUE(Game.Shows("Rich seam"));
    PassDay();
    Game.Settle();
    EXPECT_FALSE(MinerOfferDialog::Instance->IsVisible());
}

TEST_F(Offers, AnOfferThatEndsDuringItsPurchaseWaitsForTheAnswer)
{
    // Each entry holds the button, whether the purchase is paid, and the coins expected at the
    // end.
    for (const auto& [button, pays, coins] :
         {std::tuple("Miner", true, 500), {"Miner", false, 0}, {"Sale", true, 1000}, {"Sale", false, 0}})
    {
        SCOPED_TRACE(Format("{0} {1}", button, coins));
        OpenMap([](ProfileData& data) {
            data.MinerData.StartSale();
            // The rounds share one Game, so what an earlier sale left behind is cleared before a
            // new one starts.
            data.SaleData.Reset();
            data.SaleData.Start("Sale1");
        });
        const auto isOpen = [] { return MinerOfferDialog::Instance->IsVisible() || SaleDialog::Instance->IsVisible(); };
        Game.Click(button);
        Game.Click("Buy");
        // Both offers run out between the tap on Buy and the store's answer. The window must stay
        // open until that answer comes.
        PassDay();
        Profile::SaleData().Update(86400);
        Game.Settle();
        EXPECT_TRUE(isOpen());

        Game.Click(pays ? "Foot/Buy" : "Foot/Close");
        Game.Wait(3);
        EXPECT_EQ(Profile::Coins(), coins);
        // Paid or declined, the answer closes the window and frees the input.
        EXPECT_FALSE(isOpen() || UIManager::Blocked());
    }
}

TEST_F(Offers, ASaleOffersItsUnboughtPagesAndEndsWithTheLast)
{
    OpenMap([](ProfileData& data) { data.SaleData.Start("Sale1"); });
    Game.Click("Sale");
    Game.Cancel("Page1/Buy");
    Game.Click("Mark2");
    Game.Click("Page2/Buy");
    Game.Pay();
    EXPECT_EQ(Profile::Diamonds(), 150);

    Game.Click("Sale");
    // With one page left there is nothing to switch between, so the marks are gone.
    EXPECT_FALSE(Game.FindControl("Mark1"));
    Game.Click("Page1/Buy");
    Game.Pay();
    // The second page brought 150 and the first adds 60; with nothing left to sell, button and
    // window both go.
    EXPECT_EQ(Profile::Diamonds(), 210);
    EXPECT_FALSE(Game.FindControl("Sale"));
    EXPECT_FALSE(SaleDialog::Instance->IsVisible() || UIManager::Blocked());
}

TEST_F(Offers, ThePigBankIsIntroducedFilledAndBought)
{
    OpenMap([](ProfileData& data) { data.Level = 5; });
    Game.PressBack();
    Game.Click("PiggybankGet");
    Game.Click("PigBank");
    EXPECT_TRUE(Game.Shows("save up 200"));
    Game.Click("Fullscreen");

    // The wins are added to the data directly instead of being played.
    for (int wins = 0; wins < 8; ++wins)
        Profile::Data().PigBankData.AddWin();
    Game.Click("PigBank");
    // Break asks for confirmation, and closing that question keeps the bank, so it can still be
    // bought below.
    Game.Click("Break");
    Game.Click("Close");
    Game.Click("PigBank");
    Game.Cancel("Buy");
    Game.Click("Buy");
    Game.Pay();
    EXPECT_EQ(Profile::Diamonds(), 200);
    // Buying empties the bank but does not remove it: saving starts again from 0.
    EXPECT_TRUE(Game.Shows("0 / 200"));
}

TEST_F(Offers, BreakingThePigBankIsConfirmedOnlyWhileItCouldBeBought)
{
    // With 500 left the bank can be bought, so breaking it asks first; at 0 there is no Buy and it
    // breaks at once. Either way it yields 10 diamonds.
    for (const float timeLeft : {500.0f, 0.0f})
    {
        OpenMap([&](ProfileData& data) {
            data.PigBankData.State = PigBankState::Timer;
            data.PigBankData.Timer = timeLeft;
        });
        Game.Click("PigBank");
        EXPECT_EQ(bool(Game.FindControl("Buy")), timeLeft > 0);
        Game.Click("Break");
        if (timeLeft > 0)
            Game.Click("ConfirmBreak");
        Game.Wait(3);
        EXPECT_EQ(Profile::Diamonds(), 10);
        EXPECT_FALSE(Game.FindControl("PigBank"));
        EXPECT_FALSE(PigBankFullDialog::Instance->IsVisible() || UIManager::Blocked());

        // The broken state and its 10 diamonds must both survive the game being killed, or the
        // bank could be broken twice.
        Game.Kill();
        Game.Launch();
        ASSERT_TRUE(Game.WaitUntil(Profile::Exists));
        EXPECT_EQ(Profile::Data().PigBankData.State, PigBankState::Broken);
        EXPECT_EQ(Profile::Diamonds(), 10);
    }
}

TEST_F(Offers, AVipGetsACaseAtOnceAndThenOneADay)
{
    // Replaces the configured contents with a known sum, so one case makes 50 coins and two make
    // 100.
    DataBase::MetagameConfig().VipConfig.GameResourceConfigs = {{GameResourceName::Coin, 50}};
    OpenMap();
    std::vector<bool> told;
    // Records what each closing of the window reports, in order: false when the player backs out,
    // true when a purchase means a case follows.
    VipSubscriptionDialog::Instance->TutorialCloseEvent.Add([&](bool caseFollows) { told.push_back(caseFollows); });
    Game.Click("Vip");
    EXPECT_TRUE(Game.Shows("50x"));
    Game.Cancel("Buy");
    Game.Click("Info");
    Game.PressBack();
    // The first press of Back only leaves the info page, so nothing is reported yet; the second
    // closes the window.
    EXPECT_TRUE(told.empty());
    Game.PressBack();

    Game.Click("Vip");
    Game.Click("Buy");
    Game.Click("Foot/Buy");
    Game.Wait(1);
    ASSERT_TRUE(VipDetectiveCaseDialog::Instance->IsVisible());
    Game.Tap(Vec2(900, 400));
    Game.Wait(5);
    EXPECT_EQ(told, std::vector({false, true}));
    EXPECT_EQ(Profile::Coins(), 50);

    Game.Click("Vip");
    // The first case starts the wait for the next. After a day passes, the same button hands out a
    // case instead of this text.
    EXPECT_TRUE(Game.Shows("Next detective’s case in 23"));
    Game.Click("Fullscreen");
    PassDay();
    Game.Click("Vip");
    Game.Wait(5);
    EXPECT_EQ(Profile::Coins(), 100);
}

TEST(SaleWindow, TakesThePlaceOfTheResearchWindowAndGivesItBack)
{
    StoryRun game;
    game.StartAt(1, 30);
    game.Settle();
    ASSERT_TRUE(ResearchDialog::Instance->IsVisible());
    Profile::SaleData().Start("Sale1");
    // The sale is shown over an open research window, which must step aside and return once the
    // sale is closed.
    SaleDialog::Instance->Show();
    game.Settle();
    EXPECT_FALSE(ResearchDialog::Instance->IsVisible());
    EXPECT_TRUE(game.FindControl("Page1/Buy"));
    game.Back();
    game.Settle();
    EXPECT_TRUE(ResearchDialog::Instance->IsVisible());
    EXPECT_FALSE(SaleDialog::Instance->IsVisible() || UIManager::Blocked());
}

TEST(PurchaseFlow, AStoreThatCannotBeReachedBlocksNothing)
{
    StoreRun game({.Deployment = {{"StandIns.Store", "unavailable"}}});
    // Announced before the map opens, so that the failed start of the store counts as expected.
    game.ExpectErrors("OnInitializeFailed");
    game.OpenMap();
    game.Click("Vip");
    game.Click("Buy");
    EXPECT_TRUE(game.Shows("The store cannot be reached"));
    game.DismissMessage();
    // A purchase that could not begin must not leave a listener waiting for its completion, nor
    // the interface blocked.
    EXPECT_FALSE(UIManager::Blocked() || BillingManager::UI_PurchaseCompletedEvent.HasListeners());
}
}
