/*
 * Checks single interface parts: clips, icons in flight, awards, counters, the spotlight, layouts
 * and curves. The Widgets fixture holds one running game, in which Make opens a stage and hands
 * back the part that was built; the test then moves time on with Step, Wait or Settle and looks at
 * the part on the way as well as at the end. The layout test starts a game for each screen size
 * instead, and the curves need none.
 */
#include "Scripts/App/Globals.h"
#include "Scripts/UI/Adaptation/NotchLayout.h"
#include "Scripts/UI/Adaptation/UIBackImage.h"
#include "Scripts/UI/Adaptation/UILayout.h"
#include "Scripts/UI/Counters/ScoreCounterComponent.h"
#include "Scripts/UI/Curves/Spline.h"
#include "Scripts/UI/Rewards/FlyingAnimationComponent.h"
#include "Scripts/UI/Widgets/AutoscaleText.h"
#include "Scripts/UI/Widgets/CustomImage.h"
#include "Scripts/UI/Widgets/MaskableImage.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
namespace
{
class Widgets : public testing::Test
{
protected:
    // Builds in a fresh scene and gives back what the builder returns.
    template <class Builder>
    auto Make(Builder builder)
    {
        // decltype works out the builder's result type without running it. The variable has to
        // exist before OpenStage, because the builder runs inside the stage's callback.
        decltype(builder(Node())) built;
        Game.OpenStage([&](const Kit::Stage& stage) { built = builder(stage.Screens); });
        return built;
    }

    ShellRun Game;
};
}

TEST_F(Widgets, AClipReportsEachEndOnceAndAReversalAtOnce)
{
    const auto anim = Make([](Node parent) { return Kit::Animate(Kit::Box(parent), Kit::Motion::Fade, 0.5f); });
    std::string ends;
    anim->ForwardEndedEvent.Add([&ends] { ends += "F"; });
    anim->BackwardEndedEvent.Add([&ends] { ends += "B"; });
    EXPECT_EQ(anim->LengthBackward(), 1);

    anim->PlayBackward();
    Game.Wait(0.3);
    EXPECT_EQ(ends, "B");
    anim->PlayForward();
    Game.Wait(0.2);
    anim->PlayBackward();
    // Reversing a clip 0.2 seconds into its run reports the forward end at once, before another
    // frame.
    EXPECT_EQ(ends, "BF");
    Game.Settle();
    anim->PlayForward(0.3f);
    Game.Step(2);
    // Settling added the B of the reversal. The F comes while the new play is still in its delay,
    // and the real end adds no second one.
    EXPECT_EQ(ends, "BFBF") << "a delayed play reports before it begins";
    Game.Settle();
    EXPECT_EQ(ends, "BFBF");
    EXPECT_EQ(anim->Owner()->Alpha, 1);

    anim->SetSecondAnim("Open");
    Game.ExpectErrors("Not found animation <Open_ws>");
}

TEST_F(Widgets, ABurstCountsItsIconsOffAndBlocksInputUntilItEnds)
{
    Game.OpenStage();
    const auto flying = FlyingAnimationComponent::Instance;
    std::string calls;
    const auto next = [&calls](int icon) { calls += ToText(icon); };
    flying->Play(0, {-300, 0}, {200, 100}, 5, next, [&calls] { calls += UIManager::Blocked() ? "blocked" : "."; });
    // Comes while the first burst is under way and is dropped: none of its nine calls shows up
    // below.
    flying->Play(1, {0, 0}, {1, 1}, 9, next);
    Game.Wait(0.8);
    EXPECT_TRUE(UIManager::Blocked());
    EXPECT_EQ(flying->Owner()->Child(0)->WorldPosition(), Vec2(200, 100));
    Game.Settle();
    flying->Play(0, {0, 0}, {1, 1}, 0, next);
    // 1 to 5 are the first burst, the dot is its end callback finding input free, and the last 1
    // is the single call that a burst of no icons makes.
    EXPECT_EQ(calls, "12345.1");
    EXPECT_EQ(flying->Owner()->ChildCount(), 1);
}

TEST_F(Widgets, AnAwardAppearsWhereItWasEarnedAndGoesAway)
{
    const Node parent = Make([](Node layer) { return layer->AddChild("Scaled")->SetPosition({50, 50}); });
    parent->Scale = Vec2(2);
    const auto award = UIAward::Create(Kit::Award, {100, -40}, parent);
    // The place is given in world units. Taken as the parent's own, the point would land on (252,
    // -30), doubled and moved by 50; the award undoes both.
    EXPECT_EQ(award->Owner()->WorldTransform().Point({1, 0}), Vec2(101, -40));
    award->SetCoin(0);
    EXPECT_EQ(award->Caption->Text(), "<sprite=9>+0");
    award->SetHint(-3);
    EXPECT_EQ(award->Caption->Text(), "<sprite=11>-3");
    award->Setup(GameResourceType::Donut, 0);
    EXPECT_EQ(award->Caption->Text(), "<sprite=27>");
    Game.Wait(0.5);
    EXPECT_TRUE(award);
    Game.Settle();
    EXPECT_FALSE(award);
}

TEST_F(Widgets, CountersStopExactlyOnTheirTarget)
{
    const auto counter = Make([](Node parent) { return Kit::Counter(parent, {}); });
    // Covers counting down, a jump in no time and totals that a float cannot hold: near 90 million
    // floats lie 8 apart, so both large targets would read 90 000 000.
    for (const auto& [target, seconds] : {std::pair{250, 1.5f}, {40, 1}, {90000001, 0}, {90000003, 1}})
    {
        counter->Setup(target, seconds);
        Game.Wait(seconds + 0.04);
        EXPECT_EQ(counter->Label->Text(), Utils::ScoreToString(target));
    }

    const auto bar = Make([](Node parent) { return Kit::CountingBar(parent); });
    bar->Setup(40, 90, 100, 2);
    Game.Wait(1);
    // Half of the two seconds brings 40 half way to 90, so 65 of 100.
    EXPECT_NEAR(bar->ProgressBar->FillAmount, 0.65f, 0.01f);
    bar->Setup(3, 2);
    Game.Step();
    EXPECT_EQ(bar->Label->Text(), "3 / 2");
    EXPECT_EQ(bar->ProgressBar->FillAmount, 1);
}

TEST_F(Widgets, AFloatingScoreCountsUpAndLeavesWithItsClip)
{
    const auto score = Make([](Node parent) {
        const auto counter = Kit::Text(parent).Hidden().With<ScoreCounterComponent>();
        counter->Caption = counter.Caption();
        counter->Anim = counter.With<Animation>(Clip().Lasting(1), true);
        return counter;
    });
    score->Play(1234, false, true, true);
    Game.Wait(0.6);
    EXPECT_EQ(score->Caption->Text(), "+1 234");
    Game.Settle();
    EXPECT_FALSE(score);
}

TEST_F(Widgets, TheSpotlightLetsTapsThroughItsHoleAlone)
{
    int taps = 0;
    const auto spotlight = Make([&taps](Node parent) {
        Kit::Box(parent).OnClick([&taps] { ++taps; });
        return Kit::Box(parent).With<CustomImage>(Kit::Skin::Spotlight);
    });
    spotlight->DistanceX = 100;
    spotlight->DistanceY = -50;
    spotlight->Width = 200;
    spotlight->Height = 100;
    spotlight->GenerateColliders();
    // The hole is centred on (100, -50), so it spans 0 to 200 across and -100 to 0 down. Each
    // point outside lies 5 units beyond one edge, and the two inside lie 5 units within opposite
    // corners.
    for (const Vec2 outside : {Vec2(100, 5), Vec2(100, -105), Vec2(-5, -50), Vec2(205, -50)})
        Game.Tap(Harness::WindowPoint(outside));
    EXPECT_EQ(taps, 0);
    for (const Vec2 inside : {Vec2(5, -5), Vec2(195, -95)})
        Game.Tap(Harness::WindowPoint(inside));
    EXPECT_EQ(taps, 2);
}

TEST_F(Widgets, APathIsRevealedInStepsAndStartsOver)
{
    const auto path = Make([](Node parent) {
        const auto image = Kit::Picture(parent, {}, 100);
        const auto reveal = image.With<MaskableImage>();
        reveal->RT = image;
        reveal->MaskImage = image;
        return reveal;
    });
    path->Animate(true);
    Game.Step(4);
    // Each wait has to bring one step of 0.18. After five the path stands at 0.9; a sixth would
    // pass 1, so it starts again from 0.
    for (const float fill : {0.18f, 0.36f, 0.54f, 0.72f, 0.9f, 0.0f})
    {
        Game.Wait(0.31);
        EXPECT_NEAR(path->MaskImage->FillAmount, fill, 1e-4f);
    }
}

TEST_F(Widgets, ALongPriceShrinksAndAShortOneGrowsBack)
{
    const auto price = Make([](Node parent) {
        const auto label = Kit::Text(parent).Width(100);
        return label.With<AutoscaleText>(label);
    });
    price->SetText("1 299 000.00 KRW");
    EXPECT_NEAR(price->Label->Measure().x, 100, 3);
    price->SetText("$1");
    EXPECT_EQ(price->Label->Style.Size, Kit::Body.Size);
}

TEST(Adaptation, ElementsFollowTheScreensFamily)
{
    struct Case
    {
        int Width, Height;
        // Scale is 1 on the 4:3 screen alone, and the checks below use that to tell the families
        // apart. Notch is the margin on one side.
        float Scale, StripHeight, Notch, OwnScale;
    };
    for (const Case& screen :
         {Case{1024, 768, 1, 50, 0, 1.2f}, {1280, 720, 1.365f, 80, 0, 0.8f}, {2340, 1080, 1.365f, 80, 37, 0.8f}})
    {
        ShellRun game({.Width = screen.Width, .Height = screen.Height});
        Node strip, own, clipped, notched, back;
        game.OpenStage([&](const Kit::Stage& stage) {
            const auto layout = Kit::Box(stage.Screens).Height(80).With<UILayout>();
            layout->Scale = layout->RightLeftAlign = true;
            layout->SizeY = 50;
            strip = layout;
            const auto custom = Kit::Box(stage.Screens).With<UILayout>();
            custom->Scale = custom->CustomWideScreenScale = custom->CustomNormalScreenScale = true;
            custom->CustomWideScreenScaleValue = 0.8f;
            custom->CustomNormalScreenScaleValue = 1.2f;
            custom->NormalScreenOffsetX = 30;
            own = custom;
            // With a clip for each family, the normal one takes the place of size and offset.
            const Node slide = Kit::Box(stage.Screens).Height(80);
            slide->Add<Lanternfold::Animation>(Clip("slide_ws"))->AddClip(Clip("slide"));
            const auto chooser = slide->Add<UILayout>();
            chooser->Animation = true;
            chooser->SizeY = 50;
            chooser->NormalScreenOffsetX = 30;
            clipped = slide;
            notched = Kit::Box(stage.Screens).With<NotchLayout>();
            const auto picture = Kit::Picture(stage.Screens, Kit::Backdrops::Desk);
            picture.With<UIBackImage>()->Picture = picture;
            back = picture;
        });
        const Vec2 canvas = Screen::CanvasSize();
        EXPECT_EQ(strip->Scale, Vec2(screen.Scale));
        EXPECT_EQ(own->Scale, Vec2(screen.OwnScale));
        EXPECT_EQ(own->Position.x, screen.Scale == 1 ? 30 : 0);
        EXPECT_EQ(clipped->Get<Lanternfold::Animation>()->DefaultState()->Name(),
                  screen.Scale == 1 ? "slide" : "slide_ws");
        EXPECT_EQ(clipped->Size().y, 80);
        EXPECT_EQ(clipped->Position.x, 0);
        EXPECT_EQ(strip->Size().y, screen.StripHeight);
        // WorldRect includes the scale, so at 1.365 the strip's own width has to be that much
        // smaller to end flush with the canvas.
        EXPECT_NEAR(strip->WorldRect().Width(), canvas.x, 0.01f);
        EXPECT_NEAR(notched->Size().x, canvas.x - 2 * screen.Notch, 0.01f);
        // The picture is twice as wide as high and has to cover the canvas. On 4:3 the height
        // decides, as 2 * 768 is more than 1024; on 2340x1080 the width does, as 2 * 1080 is less.
        EXPECT_NEAR(back->Size().x, std::max(canvas.x, 2 * canvas.y), 0.01f);
        EXPECT_NEAR(back->Size().y, back->Size().x / 2, 0.01f);
    }
}

TEST(Splines, PassThroughTheirPointsAndFollowTheirTangents)
{
    // With zero tangents the curve is 3t² - 2t³, which at 0.25 gives 0.1875 - 0.03125.
    EXPECT_EQ((HermitCurve2D{{0, 0}, {1, 0}}.Evaluate(0.25f)), Vec2(0.15625f, 0));
    const Spline2D path({{{0, 0}, {}, {1, 0}}, {{1, 0}, {1, 0}, {0, 5}}, {{4, 4}}});
    // Two segments share the range 0 to 1, so 0.125 is a quarter of the first, and its equal
    // tangents of (1, 0) make it straight and even.
    EXPECT_EQ(path.Evaluate(0.125f), Vec2(0.25f, 0));
    EXPECT_EQ(path.Evaluate(0.5f), Vec2(1, 0));
    EXPECT_EQ(path.Evaluate(1), Vec2(4, 4));
    EXPECT_NEAR(path.Length(0, 7), 1, 1e-5f);
    EXPECT_EQ(path.Length(0, 0), 0);
}
}
