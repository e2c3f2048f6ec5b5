/*
 * Computes a whole spin in advance and then plays it back by elapsed time. Rotate fixes the
 * durations and distances, OnFrame turns the time into an angle, and Stop settles the angle and
 * reports the sector.
 */
#include "Scripts/Shop/Wheel/Wheel.h"

#include "Engine/Core/Numbers.h"
#include "Engine/Core/Random.h"
#include "Scripts/Shop/Wheel/DailyRewardConfig.h"

namespace Lanternfold
{
void Wheel::OnStarted()
{
    SetAngle(SectorAngle / 2);
    StartRoutine(StartLamps());
}

Routine Wheel::StartLamps()
{
    for (const std::size_t first : {0, 1})
    {
        for (std::size_t i = first; i < Lamps.size(); i += 2)
            Lamps[i]->Play();
        // Starting the odd lamps half a second after the even ones makes neighbours blink in turn.
        co_await Seconds(0.5f);
    }
}

void Wheel::Plate(Sprite Plating::*look)
{
    for (const Plating& plating : Platings)
        plating.Part->Picture = plating.*look;
}

void Wheel::Rotate()
{
    _Rotate = true;
    _Timer = 0;
    _Angle0 = std::fmod(_Angle, 360.0f);

    const float topSpeed = Random::Range(350.0f, 420.0f);
    const float deceleration = Random::Range(35.0f, 43.0f);
    _T1 = topSpeed / Acceleration;
    _Path1 = topSpeed * _T1 / 2;
    _T2 = topSpeed / deceleration;

    // From where it would stop by itself on to the middle of the next sector, give or take a little.
    const float freeStop = _Angle0 - _Path1 - topSpeed * _T2 / 2;
    // Adds 14 to 66 degrees to the slowing. From angle 18 with a free stop at -2062, Repeat gives
    // 26, so the stop is -2088 - 18 = -2106, before the random shift.
    const float stop = freeStop - Repeat(freeStop, SectorAngle) - SectorAngle / 2 + Random::Range(-12.0f, 4.0f);
    _Path2 = _Angle0 - _Path1 - stop;
}

void Wheel::OnFrame()
{
    if (!_Rotate)
        return;
    _Timer += Time::Delta();
    // Falls from 1 to 0 during the slowing; its square makes the speed fade evenly to zero.
    const float stillToSlow = (_T1 + _T2 - _Timer) / _T2;
    if (_Timer <= _T1)
        SetAngle(_Angle0 - Acceleration / 2 * _Timer * _Timer);
    else if (stillToSlow > 0)
        SetAngle(_Angle0 - _Path1 - _Path2 * (1 - stillToSlow * stillToSlow));
    else
        Stop();
}

void Wheel::Stop()
{
    _Rotate = false;
    SetAngle(Repeat(_Angle0 - _Path1 - _Path2, 360));
    // Rest at -2106 becomes 54; 54 / 36 floors to 1, so sector 2 is reported. Angles from 324 up
    // wrap to sector 0.
    RotationEndedEvent.Raise((FloorToInt(_Angle / SectorAngle) + 1) % DailyRewardConfig::SectorCount);
}

void Wheel::SetAngle(float angle)
{
    _Angle = angle;
    for (const Node& rotor : Rotors)
        rotor->Angle = angle;
    for (const Node& peg : Delimeters)
        peg->Angle = -angle;
}
}
