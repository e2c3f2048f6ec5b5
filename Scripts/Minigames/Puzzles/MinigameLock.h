// Lock picking. The tension bar turns the lock as far as the pick allows: the nearer the pick is to the hidden angle,
// the further. Pushed against a limit short of the end, the pick shakes; let go, the lock springs back.
#pragma once

#include "Scripts/Minigames/Minigame.h"
#include "Scripts/Minigames/Pieces.h"

#include <array>

namespace Lanternfold
{
class MinigameLockTool : public TurnedPiece
{
public:
    enum AudioClipName
    {
        Move,
        Shake
    };

    static constexpr float MinAngle = -80;
    static constexpr float MaxAngle = 80;
    static constexpr float ShakeAmplitude = 10;
    static constexpr float ShakeDuration = 0.7f;
    static constexpr float ShakeMagic = 10;

    Event<float> AngleEvent;
    // The pick's picture, which shakes.
    Node ChildRT;
    Ref<AudioSource> Audio;
    std::array<std::string, 2> Clips;

    float Angle() const { return _Angle; }
    // False when it is shaking already.
    bool StartShake();
    // At the end of the running cycle.
    void EndShake() { _EndShake = true; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreated() override { _Angle = Owner()->Angle; }
    void OnFrame() override;
    void TurnBy(float degrees) override;
    void StartCycle();
    void StopShake();

    bool _Shake = false;
    bool _EndShake = false;
    float _ShakerTimer = 0;
    float _Angle = 0;
};

class MinigameLockBar : public Component, public DragListener
{
public:
    // With the sideways movement in canvas units.
    Event<float> DeltaEvent;
    Event<> EndDragEvent;
    Ref<AudioSource> Audio;

    void OnDrag(const PointerEvent& event) override { DeltaEvent.Raise(event.WorldDelta().x); }
    void OnEndDrag(const PointerEvent&) override { EndDragEvent.Raise(); }
};

class MinigameLock : public Minigame
{
public:
    static constexpr float AngleError = 1;
    static constexpr float LockAngleMin = 0;
    static constexpr float LockAngleEnd = -90;
    // Degrees of the lock for a unit of the bar's movement, and of the bar for a degree of the lock.
    static constexpr float Magic1 = 0.7f;
    static constexpr float Magic2 = 0.7f;

    float RequriedAngle = 0;
    // Both stand in the lock and are turned back as it turns.
    Ref<MinigameLockTool> Tool;
    Ref<MinigameLockBar> Bar;
    Node LockRT;

protected:
    void OnCreated() override;

private:
    bool IsOpen() const { return std::abs(_LockAngle - LockAngleEnd) <= AngleError; }
    void AngleHandler(float angle);
    void DeltaHandler(float x);
    void EndDragHandler();
    void UpdateAngle(float value);
    void Check();
    void Unsubscribe();

    float _LockAngle = 0;
    // As far as the pick lets the lock turn.
    float _LockAngleEnd = 0;
};
}
