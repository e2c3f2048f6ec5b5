/*
 * Checks the way of a pointer or key press from the window to the widgets: hit testing, capture,
 * dragging, scrolling, layout, toggles and text fields. Each test opens a small scene in a window
 * of fixed size, sends input at window positions through TestRun and reads the outcome from a
 * trace, a click count or the widget itself. Window y grows downward and canvas y upward, so
 * vertical distances change sign on the way.
 */
#include "Engine/Input/Input.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Support/TestRun.h"

namespace Lanternfold
{
namespace
{
// One window pixel is one canvas unit here.
const HarnessOptions Square{.Width = 1024, .Height = 768};
// The centre of the 1024 by 768 window, where the objects placed without an anchor lie.
const Vec2 Middle{512, 384};

// Writes each event it receives into one string, so a test can compare the order, the pointer's
// number and the distance dragged in a single check.
struct Pad : EmptyGraphics, PointerListener, DragListener
{
    std::string Trace;

    void OnPointerDown(const PointerEvent& e) override { Trace += Format("down{0} ", e.Id); }
    void OnPointerUp(const PointerEvent& e) override { Trace += Format("up{0} ", e.Id); }
    void OnPointerClick(const PointerEvent&) override { Trace += "click "; }
    void OnBeginDrag(const PointerEvent&) override { Trace += "begin "; }
    void OnDrag(const PointerEvent& e) override { Trace += Format("drag({0},{1}) ", e.Delta.x, e.Delta.y); }
    void OnEndDrag(const PointerEvent&) override { Trace += "end "; }
};

Ref<Pad> OpenPad(TestRun& run)
{
    // The Raycaster on the root is what lets pointers find the pad; switching it off blocks the
    // scene.
    return run.Open([](Node root) {
                  root->Add<Raycaster>(), root->AddChild("Pad")->SetSize({200, 200})->Add<Pad>();
              })
        ->GetBelow<Pad>();
}

TEST(Input, ThePressedObjectKeepsItsPointerThroughABlock)
{
    TestRun run(Square);
    const auto pad = OpenPad(run);
    run.Press(1, Middle);
    // Five units are too few to begin a drag, so this move leaves nothing in the trace.
    run.Move(1, Middle + Vec2(5, 0));
    SceneManager::ActiveRoot()->Get<Raycaster>()->SetEnabled(false);
    EXPECT_TRUE(run.IsBlocked());
    // A new press finds nothing while the scene is blocked, but pointer 1 still belongs to the pad
    // and goes on reporting to it, even outside its bounds.
    run.Tap(Middle);
    // From (5, 0) to (305, 20) is 300 to the right and 20 down, which the canvas sees as (300,
    // -20). Since a drag has begun, the release brings no click.
    run.Move(1, Middle + Vec2(305, 20));
    run.Release(1);
    EXPECT_EQ(pad->Trace, "down1 begin drag(300,-20) up1 end ");
}

TEST(Input, OneFingerOnlyUntilTheNextScene)
{
    TestRun run(Square);
    auto pad = OpenPad(run);
    // Finger 2 is released over the pad and clicks, while finger 1 is taken away and gives only an
    // up. The lambda holds pad by reference, so it follows the pad assigned later.
    const auto pressBoth = [&] {
        run.Press(1, Middle);
        run.Press(2, Middle);
        run.Release(2);
        run.Away(1);
        return pad->Trace;
    };
    Input::MultiTouch = false;
    EXPECT_EQ(pressBoth(), "down1 up1 ");
    // Opening a scene turns multi-touch on again, and the new pad starts with an empty trace.
    pad = OpenPad(run);
    EXPECT_EQ(pressBoth(), "down1 down2 up2 click up1 ");
}

TEST(Input, HitsComeFrontFirstAndRespectMasks)
{
    TestRun run(Square);
    const Node back = OpenPad(run)->Owner();
    // The mask is 20 by 20, so the large child inside it can be hit only within 10 units of the
    // middle. At 50 units off, the pad behind is still hit.
    const Node mask = back->AddChild("Mask")->SetSize({20, 20});
    mask->Masks = true;
    const Node front = mask->AddChild("Front")->SetSize({200, 200})->Add<EmptyGraphics>()->Owner();
    EXPECT_EQ(Input::HitAll(Middle), (std::vector{front, back}));
    EXPECT_EQ(Input::HitAll(Middle + 50.0f), std::vector{back});
}

// Five buttons of 200 units lie in a view of 200, which leaves 800 to scroll. The buttons keep a
// reference to clicks, so the counter has to outlive the scene.
Ref<ScrollView> OpenList(TestRun& run, LayoutKind kind, int& clicks)
{
    const bool column = kind == LayoutKind::Column;
    const auto build = [&clicks, kind, column](Node root) {
        const auto list = root->AddChild("List")->SetSize({200, 200})->Add<ScrollView>();
        list->Vertical = column;
        list->Horizontal = !column;
        list->Content = list->Owner()->AddChild("Rows")->Place(Anchor::TopLeft, {0, 0});
        list->Content->Add<LayoutGroup>(LayoutSettings{.Kind = kind, .FitWidth = true, .FitHeight = true});
        for (int i = 0; i < 5; ++i)
            list->Content->AddChild(ToText(i))->SetSize({200, 200})->Add<Button>()->OnClick([&clicks] { ++clicks; });
    };
    return run.Open(build)->GetBelow<ScrollView>();
}

TEST(ScrollView, ADragScrollsCoastsAndClicksNothing)
{
    TestRun run(Square);
    int clicks = 0;
    const auto list = OpenList(run, LayoutKind::Column, clicks);
    EXPECT_EQ(list->NormalizedPosition().y, 1);
    // Position 1 is the top, where row 1 lies wholly below the view and can't be tapped.
    EXPECT_FALSE(run.TapControl("Rows/1"));

    // The pointer travels 180 of the 800 units, which brings the position to about 0.775. The list
    // then coasts on to the end at 0.
    run.Drag(Middle + Vec2(0, 90), Middle - Vec2(0, 90), 4);
    const float released = list->NormalizedPosition().y;
    ASSERT_TRUE(run.WaitUntil([&] { return !list->IsMoving(); }));
    EXPECT_NEAR(released, 0.75f, 0.05f);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001f);
    EXPECT_EQ(clicks, 0);

    list->CenterOn(list->Content->Child(1));
    EXPECT_TRUE(run.TapControl("Rows/1"));
    EXPECT_EQ(clicks, 1);
}

TEST(ScrollView, AFlickTurnsOnePage)
{
    TestRun run(Square);
    int clicks = 0;
    const auto list = OpenList(run, LayoutKind::Row, clicks);
    list->PageCount = 5;
    // Forty units are a fifth of a page, yet the flick is enough to turn it. Page 1 of 5 stands at
    // 1/4 of the way.
    run.Drag(Middle, Middle - Vec2(40, 0), 3);
    run.Wait(2);
    EXPECT_EQ(list->Page(), 1);
    EXPECT_FLOAT_EQ(list->NormalizedPosition().x, 0.25f);
}

TEST(LayoutGroup, SharesOutTheRestAndClosesGaps)
{
    TestRun run(Square);
    const Node row =
        run.Open([](Node root) {
               const Node row = root->AddChild("Row")->SetSize({400, 100});
               row->Add<LayoutGroup>(LayoutSettings{.Kind = LayoutKind::Row, .Spacing = 10, .Padding = 20});
               row->AddChild("Fixed")->SetSize({50, 20});
               row->AddChild("Rest")->SetSize({0, 20})->Flex = 1;
               row->SetActive(false);
           })
            ->Child(0);
    // 400 less 40 of padding, 50 for the fixed child and 10 of spacing leaves 300, from -120 to
    // 180. The layout is worked out even though the row is inactive.
    EXPECT_EQ(row->Child(1)->WorldRect(), (Rect{{-120, -10}, {180, 10}}));
    row->SetActive(true);
    // The hidden child gives up both its width and its spacing, so the rest grows to 360 at the
    // next step.
    row->Child(0)->SetActive(false);
    run.Step();
    EXPECT_EQ(row->Child(1)->WorldRect(), (Rect{{-180, -10}, {180, 10}}));
}

TEST(Widgets, TogglesOfAGroupAreAChoiceOfOne)
{
    TestRun run(Square);
    const Node root = run.Open([](Node root) {
        root->Add<LayoutGroup>();
        for (const char* name : {"A", "B"})
            root->AddChild(name)->SetSize({100, 100})->Add<Toggle>()->Group = root;
    });
    // The second tap on B must leave it on, as one of the group stays chosen.
    for (const char* name : {"A", "B", "B"})
        ASSERT_TRUE(run.TapControl(name));
    EXPECT_FALSE(root->Child(0)->Get<Toggle>()->IsOn());
    EXPECT_TRUE(root->Child(1)->Get<Toggle>()->IsOn());
}

TEST(Widgets, AFieldTakesTypingOnlyWhileFocusedAndCanHideIt)
{
    TestRun run(Square);
    const auto field = run.Open([](Node root) {
                              const auto field = root->AddChild("Field")->SetSize({300, 60})->Add<InputField>();
                              field->Caption = field->Owner()->Add<Label>();
                              field->Masked = true;
                          })
                           ->GetBelow<InputField>();
    run.Type("early");
    run.Tap(Middle);
    // The backspace removes the whole last character, not one of its bytes. The tap in the corner
    // then takes the focus away, so "late" is lost as "early" was.
    run.Type("ёж灯\b!");
    run.Tap(Vec2(5, 5));
    run.Type("late");
    EXPECT_EQ(field->Text(), "ёж!");
    EXPECT_EQ(field->Caption->Text(), "•••");
}
}
}
