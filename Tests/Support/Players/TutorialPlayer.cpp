/*
 * Follows the running spotlight step: waits for its animation, then turns the wheel for a zoom, or
 * taps the hand, or the middle of the window if the hand is not active.
 */
#include "Tests/Support/Players/TutorialPlayer.h"

#include "Scripts/Story/Tutorial/PlaySteps.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"

namespace Lanternfold::TutorialPlayer
{
namespace
{
Ref<TutorialSpotlight> Spotlight()
{
    return TutorialDialog::IsAnyStepActive() ? TutorialDialog::Instance->RunningStep().As<TutorialSpotlight>()
                                             : nullptr;
}
}

bool IsLeading()
{
    return bool(Spotlight());
}

// Call this only while IsLeading() holds, as the step is used without a null test.
bool Act(Harness& game)
{
    const Ref<TutorialSpotlight> step = Spotlight();
    if (step->Anim->IsPlaying())
        return false;
    const Vec2 middle = Harness::WindowPoint({0, 0});
    if (const Ref<TutorialZoom> zoom = step.As<TutorialZoom>())
    {
        game.Move(0, middle);
        game.Wheel(zoom->ZoomsIn() ? 1 : -1);
    }
    else
        game.Tap(step->Hand->IsActive() ? Harness::WindowPoint(step->Hand->WorldPosition()) : middle);
    return true;
}
}
