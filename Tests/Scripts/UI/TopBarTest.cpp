/*
 * Puts the top bar over plain panels and checks its counters, portrait, panel changes and the
 * handing out of bought goods. The TopBar fixture builds the bar, shows it and lets it settle
 * before each test, so a test starts with the bar at rest. The bar keeps track of the current
 * panel; the tests compare that with what is visible, often after cutting into a movement.
 */
#include "Scenes/UI/TopBar.h"
#include "Scripts/Services/Account/AvatarManager.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/Shop/Products/ProductConfig.h"
#include "Tests/Support/ShellRun.h"

#include <random>

namespace Lanternfold
{
namespace
{
using enum TopDialog::PanelType;

class PlainPanel : public BasePanel
{
public:
    // Goes through the bar, not straight to Hide, so that the bar's record of the current panel
    // changes with it. One class can thus serve all five types.
    void CloseDialog() override { TopDialog::Instance->HidePanel(TopDialog::Instance->CurrentPanel()); }
};

// Has art for the gold box alone, and grants nothing.
class RecordingLootboxPanel : public LootboxPanel
{
public:
    std::vector<std::string> Opened;

    void Show(const std::string& id, const std::string&, bool) override
    {
        Opened.push_back(id);
        BasePanel::Show();
    }
    bool HasLayout(const std::string& id) const override { return id == "gold"; }
    void CloseDialog() override { BasePanel::Hide(); }
};

class TopBar : public testing::Test
{
protected:
    void SetUp() override
    {
        Game.OpenStage([this](const Kit::Stage& stage) {
            Bar = BuildTopBar(stage);
            for (const auto type : {Hint, Energy, Shop, Player, Badge})
                Kit::TopBarPanel<PlainPanel>(Bar, type);
            Bar->LootboxPanel = Lootbox =
                Kit::Window<RecordingLootboxPanel>(stage.Popups, {.CloseButton = false}).Dialog;
        });
        Bar->Show();
        Game.Settle();
    }

    int VisiblePanels() const
    {
        return int(std::ranges::count_if(Bar->Panels, [](const auto& panel) { return panel->IsVisible(); }));
    }

    void Buy(std::vector<std::string> lootboxes)
    {
        Bar->ShowPanel(Shop);
        Game.Settle();
        // The two ticket numbers add up, 2 and 1 making 3. The 5 of reputation must leave the
        // profile's reputation as it was.
        ProductConfig product{.ID = "bundle",
                              .Resources = {{GameResourceType::Ticket, 2, 1}, {GameResourceType::Reputation, 5}}};
        for (const std::string& id : lootboxes)
            product.Resources.push_back({.Name = GameResourceType::Lootbox, .ID = id});
        Bar->GetPanel(Shop)->GiveGameResources(product);
    }

    ShellRun Game;
    Ref<TopDialog> Bar;
    Ref<RecordingLootboxPanel> Lootbox;
};
}

TEST_F(TopBar, CountersFollowTheProfile)
{
    const int coins = Profile::Coins();
    Profile::ChangeCoins(12000 - coins, "test", "");
    Profile::ChangeEnergy(-40, "test");
    Game.Wait(1);
    // Five characters are four digits and the space after the thousands, so the count is still
    // below 10 000 on its way to 12 000.
    EXPECT_EQ(Bar->Coins->Label->Text().size(), 5u) << "half way";
    Game.Wait(1.1);
    EXPECT_EQ(Bar->Coins->Label->Text(), "12 000");
    EXPECT_EQ(Bar->Energy->Label->Text(), "60 / 100");
    const std::string countdown = Bar->NextEnergy->Text();
    Game.Wait(2);
    EXPECT_LT(Bar->NextEnergy->Text(), countdown);

    Profile::ChangeEnergy(40, "test");
    EXPECT_FALSE(Bar->NextEnergy->Owner()->IsActive());
}

TEST_F(TopBar, SurvivesALevelAndAPortraitOutOfRange)
{
    for (const int level : {-3, 9999})
    {
        Bar->HideImmediate();
        Profile::Data().Level = Profile::Data().Avatar = level;
        Bar->Show(true);
        // As a portrait index both numbers fall back to the first picture. As a level, 9999 lies
        // beyond the top and reads MAX, while -3 must not.
        EXPECT_EQ(Bar->Avatar->Picture, Bar->Avatars[0]);
        EXPECT_EQ(Bar->Experience->Label->Text() == "MAX", level > 0);
    }
}

TEST_F(TopBar, ADownloadedPhotoReplacesOnlyTheSocialPortrait)
{
    Profile::SetAvatar(2);
    Bar->UpdateAvatar();
    AvatarManager::Instance->AvatarLoaded.Raise(Kit::Icon("coin"));
    AvatarManager::Instance->AvatarLoaded.Raise({});
    EXPECT_EQ(Profile::Avatar(), 2);
    EXPECT_EQ(Bar->Avatar->Picture, Bar->Avatars[2]);

    Profile::SetAvatar(-1);
    Bar->UpdateAvatar();
    EXPECT_EQ(Bar->Avatar->Picture, Bar->DefaultPhoto);
    // With -1, the social portrait, chosen, an empty picture sends the profile back to portrait 0;
    // with portrait 2 above, it changed nothing.
    AvatarManager::Instance->AvatarLoaded.Raise({});
    EXPECT_EQ(Profile::Avatar(), 0);
}

TEST_F(TopBar, ARememberedPanelComesBackUnlessTheBarIsToClose)
{
    ASSERT_TRUE(Game.TapControl("Energy/Add"));
    Game.Settle();
    Bar->ShowPanel(Shop, true);
    // Checked frame by frame: the change from Energy to Shop may show neither two panels at once
    // nor none.
    for (int frame = 0; frame < 60; ++frame, Game.Step())
        ASSERT_EQ(VisiblePanels(), 1);
    Game.Back();
    Game.Settle();
    EXPECT_TRUE(Bar->GetPanel(Energy)->IsVisible());
    Game.Back();
    Game.Settle();
    EXPECT_EQ(VisiblePanels(), 0);
    EXPECT_TRUE(Bar->IsVisible());

    int hidden = 0;
    Bar->HidedEvent.Add([&hidden] { ++hidden; });
    Bar->ShowPanel(Hint, false, true);
    Bar->ShowPanel(Shop, true);
    Game.Settle();
    // Back would bring Hint up again, but Hide follows before anything settles. The bar must still
    // go, and report it once.
    Game.Back();
    Bar->Hide();
    Game.Settle();
    EXPECT_FALSE(Bar->IsVisible());
    EXPECT_EQ(hidden, 1);
}

TEST_F(TopBar, ShowingWhileItSlidesOutReopensIt)
{
    for (int round = 0; round < 2; ++round) // first without an open panel, then with one
    {
        Bar->Hide();
        Game.Step(3);
        Bar->ShowPanel(Shop);
        Game.Settle();
        EXPECT_TRUE(Bar->GetPanel(Shop)->IsVisible());
        EXPECT_EQ(Bar->TopPanel->Offset.y, 0);
        EXPECT_FALSE(UIManager::Blocked());
    }
}

TEST_F(TopBar, HammeringTapsAndTheBackKeyNeverLeavesInputBlocked)
{
    std::mt19937 dice(3);
    for (int round = 0; round < 40; ++round)
    {
        for (int blow = 0; blow < 20; ++blow)
        {
            const auto controls = Game.Controls();
            // Of eight outcomes, 0 hides or shows the bar, 1 and 2 press back and 3 to 7 tap a
            // control; with nothing to tap, back takes their place.
            if (const auto choice = dice() % 8; choice == 0)
                dice() % 2 ? Bar->Hide() : Bar->Show();
            else if (choice < 3 || controls.empty())
                Game.Back();
            else
                Game.Tap(controls[dice() % controls.size()].TapPoint);
            Game.Step(int(dice() % 10));
        }
        Game.Settle();
        ASSERT_FALSE(UIManager::Blocked()) << round;
        // A bool counts as 0 or 1 here: one visible panel when the bar names a current one,
        // otherwise none.
        ASSERT_EQ(VisiblePanels(), Bar->CurrentPanel() != None) << round;
        ASSERT_EQ(Bar->AnimBack->Owner()->IsActive(), Bar->CurrentPanel() != None) << round;
    }
}

TEST_F(TopBar, BoughtLootboxesOpenOneAfterTheOtherAndThePanelComesBack)
{
    const int tickets = Profile::Tickets();
    const float reputation = Profile::Reputation();
    Buy({"gold", "", "gold"});
    EXPECT_EQ(Profile::Tickets(), tickets + 3);
    EXPECT_EQ(Profile::Reputation(), reputation);
    for (std::size_t opened = 1; opened <= 2; ++opened)
    {
        Game.Wait(1.5);
        EXPECT_EQ(Lootbox->Opened.size(), opened);
        Game.Back();
    }
    Game.Settle();
    // The lootbox window was built without a close button, so the one found here belongs to the
    // shop panel.
    EXPECT_TRUE(Game.FindControl("Frame/Close"));
    EXPECT_EQ(Bar->CurrentPanel(), Shop);
}

TEST_F(TopBar, ABoughtLootboxThatCannotBeShownIsStillGranted)
{
    const std::function<void()> mishaps[] = {[] {}, [this] { Bar->Hide(); }, [this] { Bar->HideImmediate(); }};
    for (const auto& mishap : mishaps)
    {
        const int coins = Profile::Coins();
        // The address test is true for the first mishap alone: it buys silver, which has no
        // layout. The other two buy gold and take the bar away before the box can open.
        Buy({&mishap == mishaps ? "silver" : "gold"});
        mishap();
        Game.Wait(2);
        EXPECT_GT(Profile::Coins(), coins);
        EXPECT_FALSE(UIManager::Blocked());
        EXPECT_EQ(Game.FindControl("Frame/Close").has_value(), &mishap == mishaps);
    }
    EXPECT_TRUE(Lootbox->Opened.empty());
}
}
