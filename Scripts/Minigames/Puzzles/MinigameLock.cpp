/*
 * Ties three parts together by events: the pick's angle sets how far the lock may turn, the bar's
 * movement turns it up to that limit, and releasing the bar lets it spring back. The lock runs
 * from 0 down to -90, so the limit is the lower bound of its angle.
 */
#include "Scripts/Minigames/Puzzles/MinigameLock.h"

#include "Engine/Animation/Tween.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/UIManager.h"

#include <cmath>

namespace Lanternfold
{
namespace
{
// However wrong the pick, the lock gives a little.
constexpr float LargestMiss = 80;
constexpr float SpringDegreesPerSecond = 180;
}

void MinigameLockTool::OnBeginDrag(const PointerEvent& event)
{
    StopShake();
    TurnedPiece::OnBeginDrag(event);
}

void MinigameLockTool::OnEndDrag(const PointerEvent&)
{
    Minigame::Play(Audio, Clips[Move]);
}

void MinigameLockTool::TurnBy(float degrees)
{
    _Angle = std::clamp(_Angle + degrees, MinAngle, MaxAngle);
    Owner()->Angle = _Angle;
    AngleEvent.Raise(_Angle);
}

bool MinigameLockTool::StartShake()
{
    if (_Shake)
        return false;
    _Shake = true;
    _EndShake = false;
    StartCycle();
    return true;
}

void MinigameLockTool::StartCycle()
{
    _ShakerTimer = 0;
    Minigame::Play(Audio, Clips[Shake]);
}

void MinigameLockTool::StopShake()
{
    _Shake = false;
    ChildRT->Angle = 0;
}

void MinigameLockTool::OnFrame()
{
    if (!_Shake)
        return;
    _ShakerTimer += Time::Delta();
    if (_ShakerTimer < ShakeDuration)
    {
        // These constants give 7 swings a second, each weaker: at 0.1 s it is 0.7 of a swing and
        // about -4.7 degrees. By 0.7 s less than 0.1 degree is left, so a new cycle joins on
        // without a visible jump.
        const float swings = _ShakerTimer * ShakeDuration * ShakeMagic;
        ChildRT->Angle = ShakeAmplitude * std::exp(-swings) * std::sin(2 * Pi * swings);
    }
    else if (_EndShake)
        StopShake();
    else
        StartCycle();
}

void MinigameLock::OnCreated()
{
    Minigame::OnCreated();
    DragAtOnce();
    _LockAngle = LockRT->Angle;
    Bar->DeltaEvent.Add(this, &MinigameLock::DeltaHandler);
    Bar->EndDragEvent.Add(this, &MinigameLock::EndDragHandler);
    Tool->AngleEvent.Add(this, &MinigameLock::AngleHandler);
    // Sets the first limit; with _LockAngleEnd left at 0 the lock could not turn.
    AngleHandler(0);
}

void MinigameLock::Unsubscribe()
{
    Bar->DeltaEvent.RemoveAllOf(this);
    Bar->EndDragEvent.RemoveAllOf(this);
    Tool->AngleEvent.RemoveAllOf(this);
}

void MinigameLock::AngleHandler(float angle)
{
    const float miss = std::abs(RequriedAngle - angle);
    // A miss of 1 or less allows the full -90, a miss of 10 stops the lock at -80, and 80 or more
    // at -10.
    _LockAngleEnd = LockAngleEnd + (miss <= AngleError ? 0 : std::min(miss, LargestMiss));
}

void MinigameLock::DeltaHandler(float x)
{
    UpdateAngle(std::clamp(_LockAngle + Magic1 * x, _LockAngleEnd, LockAngleMin));
    if (_LockAngle != _LockAngleEnd || IsOpen())
        Tool->EndShake();
    else if (Tool->StartShake())
        PlayIfSilent(Bar->Audio);
    Check();
}

void MinigameLock::UpdateAngle(float value)
{
    // For a turn of -10 the pick gets +10 and so keeps its direction, while the bar gets +7 and
    // follows by 3.
    const float change = value - std::exchange(_LockAngle, value);
    Bar->Owner()->Angle -= Magic2 * change;
    Tool->Owner()->Angle -= change;
    LockRT->Angle = value;
}

void MinigameLock::EndDragHandler()
{
    // Input waits for the spring, because TurnBy sets the pick's angle without regard to a turned
    // lock. From -90 the way back takes 0.5 s.
    UIManager::Block();
    PlayIfSilent(Bar->Audio);
    Tool->EndShake();
    Tween::Value(Owner(), _LockAngle, LockAngleMin,
                 {.Seconds = std::abs(_LockAngle) / SpringDegreesPerSecond, .Completed = &UIManager::Unblock},
                 [this](float value) { UpdateAngle(value); });
}

void MinigameLock::Check()
{
    if (!IsOpen())
        return;
    // Without this, letting go of the bar would spring the open lock back.
    Unsubscribe();
    Sound::Play(SoundName::MgKey);
    CompletedEvent.Raise();
}
}
