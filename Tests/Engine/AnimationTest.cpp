/*
 * Checks how clips, animator states, tweens and particles behave as time passes. Each test opens a
 * scene with one object in a TestRun, starts something on it, moves the clock on with Wait and
 * then reads the object or a record kept by callbacks. The waits are chosen to land clearly before
 * or after the moment in question.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Render/ParticleSystem.h"
#include "Tests/Support/TestRun.h"

namespace Lanternfold
{
namespace
{
Node OpenObject(TestRun& run)
{
    return run.Open([](Node root) { root->AddChild("Object"); })->Child(0);
}

TEST(Animation, PlaysBackwardReversesAndHoldsItsLastPose)
{
    TestRun run;
    const Node object = OpenObject(run);
    int passes = 0;
    const auto animation = object->Add<Animation>(
        Clip().Animate(object, Property::X, {{0, 10}, {1, 110, Ease::Linear}}).At(0.5f, [&passes] { ++passes; }));
    AnimationState& state = *animation->DefaultState();

    // At double speed backward the one-second clip starts from its end, x = 110, and takes half a
    // second. After 0.6 s it rests at 10, having passed the mark at 0.5 once.
    state.Speed = -2;
    animation->Play();
    EXPECT_EQ(object->Position.x, 110);
    run.Wait(0.6);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(object->Position.x, 10);
    EXPECT_EQ(passes, 1);

    // Forward for 0.4 s gives x = 50, then back for 0.1 s gives 40. Play goes on from where the
    // clip stands, and the mark at 0.5 is not reached again.
    state.Speed = 1;
    animation->Play();
    run.Wait(0.4);
    state.Speed = -1;
    animation->Play();
    run.Wait(0.1);
    EXPECT_NEAR(object->Position.x, 40, 0.01f);
    EXPECT_EQ(passes, 1);
}

TEST(Animator, FollowsItsStatesUnlessACallChoosesAnother)
{
    TestRun run;
    const auto animator = OpenObject(run)->Add<Animator>();
    animator->AddState(Clip("idle"));
    animator->AddState(Clip("grow").Lasting(0.5f), "idle");
    // The callback at 0.5 s wins over the "idle" that would follow. "grow" then lasts until 1.0 s,
    // so it is current at 0.75 and has given way to "idle" at 1.25.
    animator->AddState(Clip("shrink").At(0.5f, [animator] { animator->Play("grow"); }), "idle");
    animator->Play("shrink");
    run.Wait(0.75);
    EXPECT_EQ(animator->State(), "grow");
    run.Wait(0.5);
    EXPECT_EQ(animator->State(), "idle");
}

TEST(Tween, RunSideBySideEndExactlyAndDieWithTheirObject)
{
    TestRun run;
    const Node object = OpenObject(run);
    std::string completed;
    Tween::LocalPosition(object, {0.1f, 7.3f},
                         {.Seconds = 0.3f, .Shape = Ease::Spring, .Completed = [&] { completed += "move "; }});
    // Even a tween of zero seconds completes on a later step and not inside the call, hence the
    // empty record below.
    Tween::Angle(object, 33.3f, {.Seconds = 0, .Completed = [&] { completed += "turn "; }});
    Tween::Alpha(object, 0, {.Seconds = 5, .Completed = [&] { completed += "fade "; }});
    EXPECT_EQ(completed, "");
    run.Wait(0.3);
    EXPECT_EQ(object->Position, Vec2(0.1f, 7.3f));
    EXPECT_EQ(object->Angle, 33.3f);
    // The fade has run 0.3 of its 5 seconds, and its callback must not come after the object is
    // gone.
    object->Destroy();
    run.Wait(6);
    EXPECT_EQ(completed, "turn move ");
}

TEST(Particles, LiveUntilTheLastOfTheirChildrenIsGone)
{
    TestRun run;
    const Node object = OpenObject(run);
    const auto system = object->Add<ParticleSystem>(ParticleSettings{.Burst = 3});
    // The child emits for one second. Its particles keep the parent alive at 1.5 s and are gone by
    // 2.1 s.
    object->AddChild("Smoke")->Add<ParticleSystem>(ParticleSettings{.Rate = 10, .Duration = 1});
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    run.Wait(1.5);
    EXPECT_TRUE(system->IsAlive());
    run.Wait(0.6);
    EXPECT_FALSE(system->IsAlive());
}
}
}
