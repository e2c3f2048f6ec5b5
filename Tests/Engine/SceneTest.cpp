/*
 * Runs small scenes in a TestRun and checks the order of their steps, the life of their routines,
 * their geometry and their textures. Probes append each life-cycle step to one shared Trace.
 * TakeTrace hands that over and empties it, so an expectation covers only what has happened since
 * the last take; tests often discard the steps of setting up first.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Application.h"
#include "Tests/Support/TestRun.h"

namespace Lanternfold
{
namespace
{
std::string Trace;

std::string TakeTrace()
{
    return std::exchange(Trace, "");
}

struct Probe : Singleton<Probe>
{
    // OnFrame calls this unchecked and several tests leave it empty, so an empty Action has to be
    // callable without effect.
    Action EachFrame;

    void Note(const std::string& step) const { Trace += Owner()->Name + "." + step + " "; }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnApplicationPaused() override { Note("paused"); }
    void OnApplicationResumed() override { Note("resumed"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnFrame() override { EachFrame(); }

    Routine Inner()
    {
        co_await Frames(2);
        Note("inner");
    }
    Routine Steps()
    {
        Note("begun");
        co_await NextFrame();
        Note("next");
        co_await Inner();
        co_await Seconds(0.5f);
        Note("waited");
    }
    Routine Failing()
    {
        co_await NextFrame();
        // Node() is an empty reference, so using it raises the fault that ends the routine here.
        Node()->Destroy();
        Note("unreached");
    }
};

TEST(Objects, StepsComeInOrderAcrossTheScenesOfAFrame)
{
    TestRun run;
    SceneManager::Register("One", [](Node root) {
        root->AddChild("host")->Add<Probe>()->StartOrder = 1;
        // Switched off while its scene is still being built, this probe is created but not
        // enabled, and so is later destroyed without a disabled step.
        root->AddChild("off")->Add<Probe>()->Owner()->SetActive(false);
    });
    SceneManager::Register("Two", [](Node root) { root->AddChild("window")->Add<Probe>(); });
    TakeTrace();
    SceneManager::Load("One");
    SceneManager::LoadAdditive("Two");
    EXPECT_EQ(TakeTrace(), "");
    run.Step();
    EXPECT_EQ(TakeTrace(),
              "host.created off.created host.enabled window.created window.enabled window.started host.started ");

    // Instance is window's probe by now. Persisted, it outlives the load and leaves no closing
    // steps in the trace, while the new scene adds a second window.
    SceneManager::Persist(Probe::Instance->Owner());
    SceneManager::Load("Two");
    run.Step();
    EXPECT_EQ(TakeTrace(), "host.disabled host.destroyed off.destroyed window.created window.enabled window.started ");
    EXPECT_EQ(SceneManager::PersistentRoot()->ChildCount(), 1);

    SceneManager::Load("Nowhere");
    run.Step();
    run.ExpectErrors("Scene not found: Nowhere");
    EXPECT_EQ(SceneManager::OpenScenes(), std::vector<std::string>{"Two"});
}

TEST(Objects, TheFrontMostStepsFirstAndAFaultStopsNobodyElse)
{
    TestRun run;
    // Later siblings lie in front, so the steps run in the reverse of the order in which these are
    // added.
    run.Open([](Node root) {
        root->AddChild("back")->Add<Probe>()->EachFrame = [] { Trace += "back "; };
        const auto middle = root->AddChild("middle")->Add<Probe>();
        middle->EachFrame = [middle] {
            middle->Owner()->DestroyNow();
            // The probe is gone by now, so this reference is empty and raises a fault, which must
            // not keep "back" from stepping.
            middle->Note("gone");
        };
        root->AddChild("front")->Add<Probe>()->EachFrame = [] { Trace += "front "; };
    });
    TakeTrace();
    run.Step();
    EXPECT_EQ(TakeTrace(), "front middle.disabled middle.destroyed back ");
    run.ExpectErrors("Probe on middle: Use of an empty reference to Probe");
}

TEST(Objects, DestructionWaitsForTheEndOfTheFrame)
{
    TestRun run;
    run.Open([](Node root) { root->AddChild("a")->Add<Probe>(); });
    Probe::Instance->Owner()->Destroy();
    EXPECT_TRUE(Probe::Instance);
    run.Step();
    EXPECT_FALSE(Probe::Instance);
}

TEST(Objects, NoFrameTimePassesInTheBackground)
{
    TestRun run;
    run.Open([](Node root) { root->AddChild("a")->Add<Probe>(); });
    TakeTrace();
    run.Away(3600);
    EXPECT_LT(Time::Now(), 0.1);
    Application::RequestQuit();
    run.Step();
    EXPECT_EQ(TakeTrace(), "a.paused a.resumed a.quit a.disabled a.destroyed ");
}

TEST(Routines, RunAtOnceAndResumeAfterThePerFrameSteps)
{
    TestRun run;
    run.Open([](Node root) { root->AddChild("r")->Add<Probe>(); });
    const auto probe = Probe::Instance;
    TakeTrace();
    probe->EachFrame = [probe] {
        probe->EachFrame = [] { Trace += "frame "; };
        probe->StartRoutine(probe->Steps());
    };
    // Frame 1 runs the routine up to its first await. Frame 2 calls EachFrame before resuming it,
    // and Inner then waits through frames 3 and 4, so "inner" follows the third "frame".
    run.Step(4);
    EXPECT_EQ(TakeTrace(), "r.begun frame r.next frame frame r.inner ");
    probe->EachFrame = nullptr;
    // The half second counts from frame 4. At 60 frames a second it lasts 30 frames: 29 show
    // nothing and one more ends it.
    run.Step(29);
    EXPECT_EQ(TakeTrace(), "");
    run.Step();
    EXPECT_EQ(TakeTrace(), "r.waited ");
}

TEST(Routines, StopWithTheirObjectAndOnAFault)
{
    TestRun run;
    run.Open([](Node root) { root->AddChild("r")->Add<Probe>(); });
    const auto probe = Probe::Instance;
    const RoutineHandle routine = probe->StartRoutine(probe->Steps());
    probe->Owner()->SetActive(false);
    probe->Owner()->SetActive(true);
    EXPECT_FALSE(routine.IsRunning());
    probe->StartRoutine(probe->Failing());
    TakeTrace();
    // A second is longer than either routine would need, so an empty trace shows that neither went
    // on.
    run.Wait(1);
    EXPECT_EQ(TakeTrace(), "");
    run.ExpectErrors("empty reference to Object");
}

TEST(Space, WorldPositionsHoldOnInactiveObjectsAndAcrossReparenting)
{
    TestRun run({.Width = 1024, .Height = 768});
    const Node root = run.Open([](Node) {});
    const Node bar = root->AddChild("Bar")->Dock(Anchor::Top, 100, {12, 0});
    const Node icon = bar->AddChild("Icon")->Place(Anchor::Right, {-10, 0}, {40, 40});
    bar->SetActive(false);
    // The origin is the screen's centre. The right edge is 512 - 12 - 10 = 490 and the middle
    // height 384 - 50 = 334, with 20 above and below for the icon.
    EXPECT_EQ(icon->WorldRect(), (Rect{{450, 314}, {490, 354}}));

    const Node turned = root->AddChild("Turned")->SetPosition({100, 0});
    turned->Angle = 90;
    turned->Scale = {2, 2};
    // Passing true keeps the world rectangle although the new parent is turned and doubled.
    // Leaving the inactive bar also makes the icon active.
    icon->SetParent(turned, true);
    EXPECT_TRUE(icon->IsActive());
    EXPECT_LT(glm::distance(icon->WorldRect().Min, Vec2(450, 314)), 0.01f);
    EXPECT_LT(glm::distance(icon->WorldRect().Max, Vec2(490, 354)), 0.01f);
}

TEST(Space, ACameraMapsThroughItsViewport)
{
    TestRun run;
    const auto camera = run.Open([](Node) {})->AddChild("Camera")->SetPosition({100, 0})->Add<Camera>();
    camera->OrthographicSize = 720;
    camera->Viewport = {{0.5f, 0}, {1, 1}};
    // The viewport is the right half of a 1280 by 720 screen, centred on x 960. OrthographicSize
    // is half the visible height, so 1440 units fill 720 pixels, and a point 200 units right of
    // the camera lands at 960 + 100 = 1060.
    EXPECT_EQ(camera->ScreenToWorld({960, 720}), Vec2(100, 720));
    EXPECT_EQ(camera->WorldToScreen(Vec2(300, 0)), Vec2(1060, 360));
}

TEST(Textures, AreReleasedWithTheLastSceneThatUsesThem)
{
    TestRun run;
    run.Open([](Node root) { root->Add<Image>(Sprite("Art/Icons/coin")); });
    EXPECT_EQ(Texture::LoadedCount(), 1);
    run.Open([](Node) {});
    EXPECT_EQ(Texture::LoadedCount(), 0);
}
}
}
