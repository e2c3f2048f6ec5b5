/*
 * Ties a clip's end event to one stored call and to the input block inherited from InputHold.
 */
#include "Scripts/UI/Dialogs/Transition.h"

namespace Lanternfold
{
void Transition::Play(Ref<SimpleAnimationComponent> anim, Direction direction, Action ended)
{
    if (_Direction == direction && _Anim == anim)
    {
        _Ended = std::move(ended);
        return;
    }
    // A loop, since the call that Finish makes may itself start another play.
    while (_Direction != Direction::None)
        Finish();
    if (!anim->Owner()->IsActive())
        return ended();

    Take();
    _Anim = anim;
    _Direction = direction;
    _Ended = std::move(ended);
    // EndEvent reads the clip and direction, so both are set by now.
    EndEvent().Add(this, &Transition::Finish);
    if (direction == Direction::Forward)
        anim->PlayForward();
    else
        anim->PlayBackward();
}

void Transition::Finish()
{
    // Stop clears everything and frees input before the call is made.
    Stop()();
}

Event<>& Transition::EndEvent() const
{
    return _Direction == Direction::Forward ? _Anim->ForwardEndedEvent : _Anim->BackwardEndedEvent;
}

Action Transition::Stop()
{
    if (_Anim)
        EndEvent().Remove(this, &Transition::Finish);
    _Anim = nullptr;
    _Direction = Direction::None;
    Release();
    return std::exchange(_Ended, nullptr);
}
}
