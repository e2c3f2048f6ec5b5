// One opening or closing of a dialog: input is blocked while the clip plays, and a call follows at its end. Dialogs
// use it through Dialog::PlayOpening and Dialog::PlayClosing.
#pragma once

#include "Scripts/UI/Animation/SimpleAnimationComponent.h"
#include "Scripts/UI/Dialogs/InputHold.h"

namespace Lanternfold
{
class Transition : public InputHold
{
public:
    using Direction = SimpleAnimationComponent::AnimState;

    // A second play in the running direction only replaces the call; any other finishes the running one first. On an
    // inactive object nothing can play, and the call follows at once.
    void Play(Ref<SimpleAnimationComponent> anim, Direction direction, Action ended);
    // Makes the call now, without waiting for the clip.
    void Finish();
    Direction Running() const { return _Direction; }

protected:
    // An interrupted transition makes no call.
    void OnDisabled() override { Stop(); }

private:
    Event<>& EndEvent() const;
    Action Stop();

    Ref<SimpleAnimationComponent> _Anim;
    Direction _Direction = Direction::None;
    Action _Ended;
};
}
