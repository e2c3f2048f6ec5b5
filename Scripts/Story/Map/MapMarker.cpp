/*
 * Starts, reverses or resets the marker's animation, first stopping a delayed Appear that would
 * otherwise bring it back after Hide or Conceal.
 */
#include "Scripts/Story/Map/MapMarker.h"

#include "Engine/Core/Random.h"

namespace Lanternfold
{
void MapMarker::Show()
{
    _Appearing.Stop();
    if (Owner()->IsActive())
        _Appearing = StartRoutine(Appear());
}

Routine MapMarker::Appear()
{
    co_await Seconds(Random::Range(0.0f, 0.5f));
    Anim->PlayForward();
}

void MapMarker::Hide()
{
    _Appearing.Stop();
    Anim->PlayBackward();
}

void MapMarker::Conceal()
{
    _Appearing.Stop();
    Anim->JumpToStart();
}
}
