/*
 * Checks how dialogs behave when calls, taps and the back key arrive at awkward moments, such as
 * during an animation or from inside a callback. Two plain Postcard windows stand one before the
 * other, and the shared message box, loader, black screen and tooltip are used beside them.
 * Callbacks write into Answers, so a test can compare which handlers ran and in what order. Most
 * checks follow Settle and often look at UIManager as well, since a block left behind would freeze
 * input.
 */
#include "Scripts/UI/Dialogs/AboutDialog.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/LoaderDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Tests/Support/ShellRun.h"

#include <random>

namespace Lanternfold
{
namespace
{
// The least an animated dialog needs: CloseDialog just passes on to Close.
class Postcard : public DialogAnimated
{
public:
    void CloseDialog() override { Close(); }
};

class Dialogs : public testing::Test
{
protected:
    // The windows are made while the stage is being built, Behind first, so Front lies over it.
    // The message box is fetched once the stage is open.
    void SetUp() override
    {
        Game.OpenStage([this](const Kit::Stage& stage) {
            Behind = Kit::Window<Postcard>(stage.Windows).Dialog;
            Front = Kit::Window<Postcard>(stage.Windows).Dialog;
        });
        Box = MessageBoxDialog::Instance;
    }

    Callback<bool> Record(std::string name)
    {
        // The name is captured by value because the callback runs after this method has returned.
        // An entry reads "box True" or "box False".
        return [this, name](bool yes) { Answers.push_back(Format("{0} {1}", name, yes)); };
    }

    ShellRun Game;
    Ref<Postcard> Behind;
    Ref<Postcard> Front;
    Ref<MessageBoxDialog> Box;
    std::vector<std::string> Answers;
};

using Texts = std::vector<std::string>;
}

TEST_F(Dialogs, BackKeyClosesOnlyTheFrontOneAndOnlyWhenAllowed)
{
    EXPECT_FALSE(Front->IsVisible());
    Behind->Show();
    Front->Show();
    Game.Back(); // still opening
    Game.Settle();
    // While the loader is up, the back key must not get through to the dialog beneath it.
    LoaderDialog::Instance->Show();
    Game.Back();
    LoaderDialog::Instance->Hide();
    Game.Settle();
    EXPECT_TRUE(Front->IsVisible());

    Game.Back();
    Game.Settle();
    EXPECT_FALSE(Front->IsVisible());

    // In tutorial mode the dialog stays, though it is now the front one and fully open.
    Behind->TutorialMode = true;
    Game.Back();
    Game.Settle();
    EXPECT_TRUE(Behind->IsVisible());
}

TEST_F(Dialogs, AnyOrderOfCallsEndsAsTheLastOneSaysWithInputFree)
{
    // The fixed seed repeats the same sequence in every run, so the round printed by a failure can
    // be replayed.
    std::mt19937 dice(7);
    for (int round = 0; round < 150; ++round)
    {
        unsigned last = 0;
        for (int call = 0; call < 4; ++call)
        {
            last = unsigned(dice() % 3);
            last == 0 ? Front->Show() : last == 1 ? Front->Close() : Front->Hide();
            // From 0 to 11 frames pass, so the next call often lands in the middle of an animation
            // or on the very same frame.
            Game.Step(int(dice() % 12));
        }
        Game.Settle();
        ASSERT_FALSE(UIManager::Blocked()) << round;
        ASSERT_EQ(Front->IsVisible(), last == 0) << round;
        ASSERT_EQ(Game.FindControl("Frame/Close").has_value(), last == 0) << round;
    }
}

TEST_F(Dialogs, BusyIndicatorStaysUntilTheLastUnblockAndAnExtraOneIsHarmless)
{
    UIManager::Block(true);
    // Two blocks are held now and just the first asked for the indicator; it stays until both are
    // released.
    UIManager::Block();
    UIManager::Unblock();
    EXPECT_TRUE(LoaderDialog::Instance->IsVisible());
    UIManager::Unblock();
    EXPECT_FALSE(LoaderDialog::Instance->IsVisible());
    // Nothing is held here. If this took the count to -1, the Block after it would bring it back
    // to 0 and leave input free.
    UIManager::Unblock();
    UIManager::Block();
    EXPECT_TRUE(UIManager::Blocked());
}

TEST_F(Dialogs, FadesHoldOneBlockAndRunTheHandlerThatIsDue)
{
    BlackDialog::FadeOut([this] { Answers.push_back("replaced"); });
    Game.Step(8);
    // A second fade the same way takes over the first one's handler, so "replaced" never runs.
    BlackDialog::FadeOut([this] { Answers.push_back("black"); });
    EXPECT_TRUE(UIManager::Blocked());
    Game.Settle();
    EXPECT_TRUE(BlackDialog::Instance->IsVisible());
    EXPECT_FALSE(UIManager::Blocked());

    BlackDialog::FadeIn([this] { Answers.push_back("clear"); });
    Game.Step(3);
    // Turning the fade round is different: the handler of the interrupted FadeIn still runs, and
    // "clear" comes before "clear again".
    BlackDialog::FadeOut([this] { BlackDialog::FadeIn([this] { Answers.push_back("clear again"); }); });
    Game.Settle();
    EXPECT_EQ(Answers, (Texts{"black", "clear", "clear again"}));
    EXPECT_FALSE(BlackDialog::Instance->IsVisible());
    EXPECT_FALSE(UIManager::Blocked());
}

TEST_F(Dialogs, MessageBoxAnswersTheBackKeyAndTapsBesideItByItsOptions)
{
    struct Case
    {
        MessageBoxOptions Options;
        Texts OnBack;
        Texts OnTapBeside;
    };
    // By default the back key gives no answer and a tap beside the box counts as OK. Either kind
    // of cancel makes the back key answer False, but with Cancel the tap beside does nothing.
    const Case cases[] = {{{}, {}, {"box True"}},
                          {{.AllowFullscreenOK = false}, {}, {}},
                          {{.Cancel = true}, {"box False"}, {}},
                          {{.RedCancel = true}, {"box False"}, {"box True"}}};
    Front->Show();
    for (const Case& each : cases)
        for (const bool back : {true, false})
        {
            Box->Show("", "OK", "Well?", Record("box"), each.Options);
            Game.Settle();
            back ? Game.Back() : Game.Tap(Vec2(20, 20));
            Game.Settle();
            // exchange empties Answers for the next case while comparing what this one left.
            EXPECT_EQ(std::exchange(Answers, {}), back ? each.OnBack : each.OnTapBeside);
        }
    // None of the back keys reached the dialog behind the box.
    EXPECT_TRUE(Front->IsVisible());
}

TEST_F(Dialogs, MessageBoxCanBeReopenedFromItsCallbackAndWhileItMoves)
{
    Box->Show("", "OK", "Replaced while opening", Record("lost"));
    // Replaces the box before it has opened, and "lost" is never called. Its own callback then
    // opens the next box from inside the answer.
    Box->Show("", "OK", "First", [this](bool) { Box->Show("", "OK", "Second", Record("second")); });
    Game.Settle();
    ASSERT_TRUE(Game.TapControl("Buttons/OK"));
    Game.Settle();
    ASSERT_TRUE(Game.Shows("Second"));

    // Closing answers False for the second box at once; two frames later the third is shown while
    // it is still moving out.
    Box->OnClose();
    Game.Step(2);
    Box->Show("", "OK", "Third", Record("third"));
    Game.Settle();
    EXPECT_EQ(Answers, Texts{"second False"});
    ASSERT_TRUE(Game.TapControl("Buttons/OK"));
    Game.Settle();
    EXPECT_EQ(Answers, (Texts{"second False", "third True"}));
    EXPECT_FALSE(Box->IsVisible() || UIManager::Blocked());
}

TEST_F(Dialogs, MessageBoxOpensOnlyWebLinksAndNoneInPlainText)
{
    const auto tapLink = [this](std::string address, bool plain) {
        Box->Show("", "OK", "<link=\"" + address + "\">A rather long link</link>", {}, {.PlainText = plain});
        Game.Settle();
        // The link's text is long so that the middle of the message falls on it. The centre has to
        // be turned from world into window coordinates for the tap.
        Game.Tap(Harness::WindowPoint(Box->Message->Owner()->WorldRect().Center()));
    };
    tapLink("file:///etc/passwd", false);
    tapLink("https://example.com/plain", true);
    tapLink("https://example.com/terms", false);
    EXPECT_EQ(Game.OpenedUrls(), Texts{"https://example.com/terms"});
}

TEST_F(Dialogs, MessageBoxSizesItsOkButtonByItsCaptionAndItsMessageByItsOptions)
{
    // Read before the first Show, because Show fits the button to its caption.
    const float sceneWidth = Box->OkButton->Size().x;
    const auto okWidth = [this](MessageBoxOptions options) {
        Box->Show("", "OK", "Short", {}, options);
        return Box->OkButton->Size().x;
    };
    const float plain = okWidth({});
    EXPECT_FLOAT_EQ(plain, Box->OkCaption->Measure().x + 80);
    // The button was narrowed by the call before, so this also shows that the scene's width is
    // restored.
    EXPECT_FLOAT_EQ(okWidth({.RedCancel = true}), sceneWidth);

    const auto messageWidth = [this](MessageBoxOptions options) {
        Box->Show("", "OK", "Short", {}, options);
        return Box->Message->Owner()->Size().x;
    };
    EXPECT_FLOAT_EQ(messageWidth({}), 424);
    EXPECT_FLOAT_EQ(messageWidth({.FixedWidth = true}), 800);
    // The icon takes 200 from the fixed width: 800 becomes 600.
    EXPECT_FLOAT_EQ(messageWidth({.Icon = Kit::Icon("coin"), .FixedWidth = true}), 600);
}

TEST_F(Dialogs, TooltipGrowsAwayFromItsAnchorAndStaysOnScreen)
{
    const Node target = Front->Owner()->AddChild("Target")->SetSize({100, 60});
    const Ref<AboutDialog> tooltip = AboutDialog::Instance;
    tooltip->Show("A clue", target, Anchor::TopRight, 10);
    Game.Settle();
    // The target is 100 by 60 about the origin, so its top right corner is (50, 30). The gap of 10
    // on both axes puts the tooltip's lower left corner at (60, 40).
    EXPECT_EQ(tooltip->RT->WorldRect().Min, Vec2(60, 40));

    tooltip->Show("A clue", target->SetPosition({600, 0}), Anchor::TopRight, 10);
    Game.Settle();
    // Moved to 600, the target's right side is at 650 and the tooltip would start at 660. It is
    // pushed back until its right side meets the edge of the canvas.
    EXPECT_NEAR(tooltip->RT->WorldRect().Max.x, Screen::CanvasSize().x / 2, 0.01f);
    Game.Tap(Vec2(20, 20));
    Game.Settle();
    EXPECT_FALSE(tooltip->IsVisible());
}
}
