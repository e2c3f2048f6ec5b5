// Something that stands on the city map and pops up or ducks away with it: a quest, the daily challenge, an event.
#pragma once

#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
class MapMarker : public Component
{
public:
    // Forward it appears, from nothing.
    Ref<SimpleAnimationComponent> Anim;

    // After a moment of its own, so that the markers do not all come at once.
    virtual void Show();
    void Hide();
    // Active but not to be seen, until the next Show.
    void Conceal();

private:
    Routine Appear();

    RoutineHandle _Appearing;
};
}
