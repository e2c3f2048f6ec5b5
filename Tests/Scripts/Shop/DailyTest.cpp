/*
 * Drives a running game by tapping named controls and moving its clock, then compares the profile
 * and the visible dialogs with the configured numbers. The gift, wheel and event tests go through
 * DailyRun, which can work its way past whatever stands before a control and can open and spin the
 * wheel. Payouts are mostly checked as differences between two readings of a balance, so where the
 * first reading is taken matters as much as the sum. The map has to be opened before its buttons
 * are tapped.
 */
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Windows/StartDialog.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeData.h"
#include "Scripts/Shop/DailyGift/DailyGiftDialog.h"
#include "Scripts/Shop/DailyGift/DailyGiftMissDialog.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/Shop/Products/ShopPanel.h"
#include "Scripts/Shop/Wheel/DailyRewardAwardDialog.h"
#include "Scripts/Shop/Wheel/DailyRewardDialog.h"
#include "Scripts/Shop/Wheel/TicketsShopDialog.h"
#include "Scripts/Shop/Wheel/UIDailyRewardItem.h"
#include "Scripts/Shop/Wheel/Wheel.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"
#include "Tests/Support/Players/AutoPlayer.h"
#include "Tests/Support/Players/LobbyPlayer.h"
#include "Tests/Support/Players/MinigamePlayer.h"
#include "Tests/Support/StoreRun.h"

#include <gmock/gmock.h>

namespace Lanternfold
{
namespace
{
// In seconds, and a double so that parts of a day can be written: 2.5 * Day is 216000.
constexpr double Day = 86400;

// What the player holds of a resource.
int Held(GameResourceType type)
{
    switch (type)
    {
    case GameResourceType::Coin:
        return Profile::Coins();
    case GameResourceType::Diamond:
        return Profile::Diamonds();
    case GameResourceType::Energy:
        return Profile::Energy();
    case GameResourceType::Hint:
        return Profile::Hints();
    case GameResourceType::Ticket:
        return Profile::Tickets();
    case GameResourceType::Badge:
        return Profile::Badges();
    case GameResourceType::Reputation:
        return Profile::Data().Reputation;
    default:
        // Any other type is looked up as food under its enum name. A missing entry counts as 0, so
        // a before-and-after difference also works for the first item of a kind.
        const StringIntPair* food = Profile::FoodGet(EnumName(type));
        return food ? food->Value : 0;
    }
}

// The null check lets this be polled while no TopDialog exists; that simply counts as closed.
bool LootboxIsOpen()
{
    return TopDialog::Instance && TopDialog::Instance->LootboxPanel->IsVisible();
}

class DailyRun : public StoreRun
{
public:
    using StoreRun::StoreRun;

    // Reads on, solves puzzles, empties boxes and declines offers until a tap can reach the control.
    bool Reach(std::string_view control)
    {
        // The control is looked for again before each move, so play stops as soon as it appears.
        // While input is blocked neither player acts and time just steps on; otherwise the lobby
        // player gets a turn only if the minigame player had nothing to do. The bound ends a run
        // that never gets there, which is why the result comes from one more lookup.
        for (int move = 0; move < 3000 && !FindControl(control); ++move)
            if (IsBlocked() || !(MinigamePlayer::Act(*this) || LobbyPlayer::Act(*this)))
                Step(6);
        return FindControl(control).has_value();
    }

    // Returns once Spin can be found, so the caller may tap it straight away.
    void OpenWheel()
    {
        OpenMap();
        Click("Wheel");
        EXPECT_TRUE(WaitUntil([this] { return FindControl("Spin").has_value(); }));
    }

    // The pointer is at the top, and the prize must be the label that stops there.
    void SpinAndCollect(const std::vector<DailyRewardItemConfig>& prizes)
    {
        // Back is pressed while the wheel turns: it must not close the dialog, and the award still
        // has to appear below.
        Click("Spin");
        PressBack();
        // The winner is not known yet, so the balance is noted for every prize, at the prize's own
        // index. Reading after the tap keeps the ticket just spent out of the difference: with 1
        // ticket the spin leaves 0, and a prize of 3 tickets then reads as 3, not 2.
        std::vector<int> before;
        for (const DailyRewardItemConfig& prize : prizes)
            before.push_back(Held(GameResourceType(prize.Name)));
        ASSERT_TRUE(WaitUntil([] { return DailyRewardAwardDialog::Instance->IsVisible(); }));

        const auto& labels = DailyRewardDialog::Instance->Items;
        const auto height = [](const auto& label) { return label->Owner()->WorldPosition().y; };
        // One index serves labels, prizes and balances, so the labels must be in the order of the
        // configuration. If the fourth label is highest, top is 3 and the prize is prizes[3],
        // measured against before[3].
        const auto top = std::ranges::max_element(labels, {}, height) - labels.begin();
        const auto type = GameResourceType(prizes.at(top).Name);
        EXPECT_EQ(labels[top]->Picture->Picture, Kit::Icon(type));
        // Checked before the claim is tapped: the prize is already in the profile when the award
        // dialog shows.
        EXPECT_EQ(ToText(Held(type) - before[top]), labels[top]->Caption->Text());
        Settle();
        Click("FortuneWheelRewardClaim");
        Settle();
    }
};

TEST(DailyGift, TwentyFiveGiftsEndInAGoldBoxAndAMissedDayOnlyDelaysThem)
{
    DailyRun game;
    game.OpenMap();
    const DailyGiftConfig& config = DataBase::MetagameConfig().DailyGiftConfig;
    game.Click("Gift");
    // On a map just opened the button does not bring up the dialog; the loop lets a day pass
    // before each gift.
    EXPECT_FALSE(DailyGiftDialog::Instance->IsVisible());

    for (int day = 0; day < DailyGiftConfig::DayCount; ++day)
    {
        SCOPED_TRACE(day);
        // Before the eighth gift the player stays away for two and a half days. The miss dialog
        // pays a consolation, and the same pass of the loop still expects \"7 / 25\" afterwards,
        // so the count is neither reset nor advanced.
        if (day == 7)
        {
            game.Away(2.5 * Day);
            ASSERT_TRUE(game.Reach("DailyRewardGet"));
            ASSERT_TRUE(DailyGiftMissDialog::Instance->IsVisible());
            const DailyGiftItemConfig consolation = config.GetMissConfig(day, 1)->Gifts.front();
            const int before = Held(consolation.T);
            game.Click("DailyRewardGet");
            EXPECT_EQ(Held(consolation.T), before + consolation.N);
        }
        game.Away(Day);
        game.Settle();
        ASSERT_TRUE(game.Reach("Gift"));
        game.Click("Gift");
        // The text counts the gifts already taken, so it runs from \"0 / 25\" to \"24 / 25\".
        EXPECT_TRUE(game.Shows(Format("{0} / 25", day)));
        const DailyGiftItemConfig gift = *config.GetDayGift(day);
        const int before = Held(gift.T);
        ASSERT_TRUE(game.TapControl("DailyRewardGet"));
        EXPECT_EQ(Held(gift.T), before + gift.N);
        // At once, or quitting now would bring the same gift again.
        EXPECT_EQ(Profile::Data().DailyGiftDay, (day + 1) % DailyGiftConfig::DayCount);
        game.Wait(2);
        // Only the last gift may bring the box, so the other days check that it stays shut.
        EXPECT_EQ(LootboxIsOpen(), day == DailyGiftConfig::DayCount - 1);
    }
    EXPECT_TRUE(game.Reach("Gift"));
}

TEST(DailyGift, TheGoldBoxSurvivesQuittingBeforeItOpens)
{
    DailyRun game;
    // Starts on the last day of the series, so a single gift leads to the box.
    game.OpenMap(1, [] { Profile::Data().DailyGiftDay = DailyGiftConfig::DayCount - 1; });
    game.Away(Day);
    ASSERT_TRUE(game.Reach("Gift"));
    game.Click("Gift");
    ASSERT_TRUE(game.TapControl("DailyRewardGet"));
    // Read after the gift is taken and before quitting, so the increase found after the relaunch
    // is the box's content. The sum of both currencies grows whichever of them the box holds.
    const int before = Profile::Coins() + Profile::Diamonds();
    game.Quit();
    game.Launch();
    ASSERT_TRUE(game.WaitForScene(SceneName::Lobby));
    // The series has already moved on, so the relaunch cannot hand out the last gift a second
    // time.
    EXPECT_EQ(Profile::Data().DailyGiftDay, 0);
    EXPECT_GT(Profile::Coins() + Profile::Diamonds(), before);
}

TEST(Wheel, LeavingOffersOneVideoSpinADay)
{
    DailyRun game;
    game.OpenWheel();
    game.SpinAndCollect(DataBase::MetagameConfig().DailyRewardConfig.Items);
    // Ads are allowed only after the free spin has been collected, so the message on leaving is
    // the offer of a video.
    Globals::AllowAds = true;
    game.PressBack();
    ASSERT_TRUE(MessageBoxDialog::Instance->IsVisible());
    game.DismissMessage();
    game.Wait(6);
    game.Click("Foot/Close");
    ASSERT_TRUE(game.WaitUntil([&] { return game.FindControl("FortuneWheelRewardClaim").has_value(); }));
    game.Click("FortuneWheelRewardClaim");
    game.Settle();
    // The second attempt to leave must lead straight to the lobby, with no further offer.
    game.PressBack();
    EXPECT_TRUE(game.WaitForScene(SceneName::Lobby));
}

TEST(Wheel, PaysWhatItShowsOnBothSidesAndIgnoresTheBackKeyMeanwhile)
{
    DailyRun game;
    game.OpenWheel();
    const DailyRewardConfig& config = DataBase::MetagameConfig().DailyRewardConfig;
    // The first spin draws from Items; the spins paid with a ticket draw from PaidItems.
    game.SpinAndCollect(config.Items);
    for (int spin = 0; spin < 8; ++spin)
    {
        // Set anew for each spin, so there is exactly one ticket to spend even if the spin before
        // won some.
        Profile::SetTickets(1);
        game.SpinAndCollect(config.PaidItems);
    }

    game.PressBack();
    ASSERT_TRUE(game.Reach("Wheel"));
    EXPECT_TRUE(Profile::Data().DailyRewardPlayed);
}

TEST(Wheel, AsksForATicketWhileItTurnsOver)
{
    DailyRun game;
    game.OpenWheel();
    game.Click("Spin");
    ASSERT_TRUE(game.WaitUntil([] { return DailyRewardAwardDialog::Instance->IsVisible(); }));
    // The award is claimed by hand because SpinAndCollect settles after its claim, and the turn to
    // be observed here would be over by then.
    game.Settle();
    ASSERT_TRUE(game.TapControl("FortuneWheelRewardClaim"));
    const Ref<DailyRewardDialog> wheel = DailyRewardDialog::Instance;
    ASSERT_TRUE(game.WaitUntil([&] { return wheel->Wheel->Anim->IsPlaying(); }));

    // Both checks run while the wheel's animation is still playing: the arrow is already moving
    // forward and its caption already names the ticket.
    EXPECT_EQ(wheel->ArrowAnim->AnimationState(), SimpleAnimationComponent::AnimState::Forward);
    EXPECT_EQ(wheel->ArrowCaption->Text(),
              Localization::Get(StringName::FortuneWheelSpinForCash, UIOptions::ColorStartTag,
                                Localization::Get(StringName::Ticket), UIOptions::ColorEndTag));
}

TEST(Wheel, TicketsAreBoughtCancelledAndSpent)
{
    DailyRun game;
    game.OpenWheel();
    game.SpinAndCollect(DataBase::MetagameConfig().DailyRewardConfig.Items);
    Profile::SetTickets(0);
    game.Click("Spin");
    ASSERT_TRUE(TicketsShopDialog::Instance->IsVisible());

    game.Cancel("Pack2");
    EXPECT_EQ(Profile::Tickets(), 0);
    // Pack2 brings a coffee along with its 5 tickets. The coffee is compared with an earlier
    // reading, while the tickets start from 0.
    const int coffee = Held(GameResourceType::Coffee);
    game.Click("Pack2");
    game.Pay();
    EXPECT_EQ(Profile::Tickets(), 5);
    EXPECT_EQ(Held(GameResourceType::Coffee), coffee + 1);

    game.Click("Pack3");
    game.Pay();
    // Pack3 adds 14 to the 5 already held and opens a box as well.
    EXPECT_EQ(Profile::Tickets(), 19);
    EXPECT_TRUE(LootboxIsOpen());
    game.PressBack();
    ASSERT_TRUE(game.Reach("Spin"));
    game.Settle();
    // Read again once the box is out of the way, so the last check does not depend on what it
    // contained.
    const int tickets = Profile::Tickets();
    game.Click("Spin");
    EXPECT_EQ(Profile::Tickets(), tickets - 1);
}

// The parameter pairs the date the game starts on with the index of the event expected to run
// then.
class LongEvent : public testing::TestWithParam<std::pair<const char*, int>>
{
};

TEST_P(LongEvent, LeadsFromItsButtonToItsVillainOnTheWall)
{
    const auto [date, index] = GetParam();
    DailyRun game({.Now = date});
    game.OpenMap(2, [] {
        Profile::Data().Coins = 5000;
        Profile::Data().Badges = 20;
    });
    const EventConfig& config = DataBase::MetagameConfig().EventConfigs.at(index);
    game.Click("Event");
    ASSERT_TRUE(game.Reach("Join"));
    game.Click("Join");
    EXPECT_EQ(Profile::Coins(), 5000 - config.TaskConfig.Cost);

    // The walks are waited out and paid off in turn.
    for (int leg = 0; leg <= CountOf(config.MinigameConfigs); ++leg)
    {
        SCOPED_TRACE(leg);
        ASSERT_TRUE(game.Reach("Action/Go"));
        ASSERT_EQ(Profile::EventData()->MinigameIndex, leg);
        EXPECT_FALSE(Profile::EventData()->MinigameCompleted);
        const int badges = Profile::Badges();
        game.Click("Action/Go");
        game.Settle();
        const bool last = leg == CountOf(config.MinigameConfigs);
        EXPECT_EQ(badges - Profile::Badges(), last ? config.FinalBadges : config.MinigameConfigs[leg].Badges);
        // Odd legs are paid off with coins, even ones waited out to a second past the timer. The
        // final leg has no entry in MinigameConfigs, so it has to be an even one.
        if (leg % 2)
        {
            const int coins = Profile::Coins();
            game.Click("Action/Go");
            EXPECT_EQ(coins - Profile::Coins(), config.MinigameConfigs[leg].Coins);
        }
        else
            game.Away(Profile::EventData()->Timer + 1);
        game.Settle();
    }
    ASSERT_TRUE(game.WaitUntil(LootboxIsOpen));
    ASSERT_TRUE(game.Reach("Villain"));
    game.Click("Villain");
    ASSERT_TRUE(game.Reach("PopupSimpleDialog/Next"));
    game.Click("PopupSimpleDialog/Next");
    ASSERT_TRUE(game.WaitForScene(SceneName::MostWanted));
    EXPECT_THAT(Profile::MostWantedData().IDs, testing::Contains(config.MostWantedID));

    // Gift is reached first to prove the map is back; in another scene Event would be missing
    // anyway.
    ASSERT_TRUE(game.Reach("Gift"));
    EXPECT_FALSE(game.FindControl("Event"));
}

// Each date must lie within the season of the event at its index.
INSTANTIATE_TEST_SUITE_P(LongSeasons, LongEvent,
                         testing::Values(std::pair("2026-10-20T10:00:00", 0), std::pair("2027-01-05T10:00:00", 1)));

TEST(Event, ItsMapSendsThePoorToTheShopAndOutlivesTheEvent)
{
    DailyRun game({.Now = "2026-11-09T10:00:00"});
    game.OpenMap(2, [] {
        // A walk is under way with 500 left on its timer and no coins to pay it off.
        Profile::Data().EventData = EventData{.Phase = EventPhase::MoveToMinigame, .Timer = 500};
        Profile::Data().Coins = 0;
    });
    game.Click("Event");
    ASSERT_TRUE(game.Reach("Action/Go"));
    game.Click("Action/Go");
    EXPECT_TRUE(ShopPanel::Instance->Owner()->IsActive());
    game.PressBack();
    game.Settle();
    EXPECT_TRUE(game.FindControl("Action/Go"));
    // Being sent to the shop must not end the walk or lose it.
    EXPECT_EQ(Profile::EventData()->Phase, EventPhase::MoveToMinigame);

    game.Away(Day);
    game.Settle();
    ASSERT_TRUE(game.Reach("Gift"));
    EXPECT_FALSE(game.FindControl("Event"));
}

TEST(Event, EndingDuringTheTapsFadeBringsTheMapBack)
{
    DailyRun game({.Now = "2026-11-09T10:00:00"});
    game.OpenMap(2);
    ASSERT_TRUE(game.TapControl("Event"));
    // Set right after the tap, before time moves on, so the event ends while the fade is still
    // running.
    Profile::EventData()->Phase = EventPhase::Completed;
    game.Wait(3);
    EXPECT_TRUE(game.FindControl("Gift"));
    EXPECT_FALSE(game.FindControl("Event"));
}

// However long the player waits on a stage's Ready card, or leaves the game, the next stage's clock starts where the
// last one stopped.
TEST(Challenge, AStageStartsWithTheTimeTheLastOneEndedOn)
{
    StoreRun game;
    game.OpenMap();
    game.Click("Challenge");
    game.Click("PlayEnergy");
    // Instance can be null before the first card, and a visible card cannot be tapped while input
    // is blocked.
    const auto ready = [&] {
        return game.WaitUntil(
            [&] { return StartDialog::Instance && StartDialog::Instance->IsVisible() && !game.IsBlocked(); });
    };
    ASSERT_TRUE(ready());
    game.TapControl("StartDialog/Start");
    ASSERT_EQ(AutoPlayer(game).PlayUntil([] { return DailyChallengeData::Stage == 1; }), std::nullopt);
    // Taken as soon as the stage number changes, before the next card has been waited on.
    const float left = DailyChallengeData::RemainingTime;
    EXPECT_LT(left, 360);

    ASSERT_TRUE(ready());
    // Together 35 seconds, far beyond the 0.7 allowed below, so a clock that ran during either
    // would fail the test.
    game.Wait(15);
    game.Away(20);
    EXPECT_TRUE(game.TapControl("StartDialog/Start"));
    // The card's way out is the only time that runs before the first move.
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsBlocked(); }));
    EXPECT_NEAR(LocationAPI::Instance->GameDialog->TimeLeft(), left, 0.7f);
}
}
}
