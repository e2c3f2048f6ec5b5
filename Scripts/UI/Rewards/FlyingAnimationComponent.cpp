/*
 * Runs one burst at a time: Play copies the settings, works out the total length and sends the
 * first icon, and OnFrame sends the others and ends the burst when the time is up. Each icon is a
 * child of this object with its own clip from FlightOf, so End can clear them all together.
 */
#include "Scripts/UI/Rewards/FlyingAnimationComponent.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Core/Time.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Curves/Spline.h"

namespace Lanternfold
{
void FlyingAnimationComponent::Play(int index, Vec2 from, Vec2 to, int count, Callback<int> nextCallback,
                                    Action endedCallback)
{
    if (Owner()->IsActive())
        return;
    _Info = Objects.at(std::size_t(index));
    _From = from;
    _To = to;
    _Count = std::max(count, 1);
    _SpawnIndex = 0;
    _Timer = 0;
    // With the default times, 4 icons take 3 / 15 + 0.1 + 0.375 + 0.1 + 0.3 = 1.075 seconds.
    _AnimLength =
        float(_Count - 1) * _Info.Step + _Info.FadeInTime + 1.5f * _Info.FlyingTime + _Info.FadeOutTime + _Info.Delay;
    _NextCallback = std::move(nextCallback);
    _EndedCallback = std::move(endedCallback);

    Owner()->SetActive(true);
    Take();
    Spawn();
}

void FlyingAnimationComponent::OnFrame()
{
    _Timer += Time::Delta();
    if (_Timer > _AnimLength)
        End();
    else if (_SpawnIndex < _Count && _Timer >= float(_SpawnIndex) * _Info.Step)
        Spawn();
}

Clip FlyingAnimationComponent::FlightOf(Node icon) const
{
    // With the defaults an icon starts moving at 0.1 s, bends at 0.225 s, lands at 0.475 s and has
    // faded out at 0.575 s.
    const float takeOff = _Info.FadeInTime;
    const float atBend = takeOff + 0.5f * _Info.FlyingTime;
    const float landing = atBend + _Info.FlyingTime;
    const float gone = landing + _Info.FadeOutTime;

    // The way on from the bend takes twice as long as the way to it, so its tangent is twice as long.
    const Vec2 bend = _To + (_From - _To) * Vec2(Clamp01(_Info.XCoef), Clamp01(_Info.YCoef));
    const Vec2 tangent = (_To - _From) / 3.0f;
    const Spline2D path({{.Position = _From}, {bend, tangent, tangent * 2.0f}, {.Position = _To}});

    Clip clip("anim");
    clip.Animate({icon, [icon, path](float t) { icon->Position = path.Evaluate(t); }},
                 {{takeOff, 0}, {atBend, 0.5f, Ease::Linear}, {landing, 1, Ease::Linear}});
    clip.Animate(icon, Property::Alpha, {{0, 0}, {takeOff, 1}, {landing, 1}, {gone, 0}});
    if (_Info.EndScale != 1)
        clip.Animate(icon, Property::Scale,
                     {{0, _Info.EndScale}, {takeOff, 1}, {atBend, 1}, {landing, _Info.EndScale}});
    return clip;
}

void FlyingAnimationComponent::Spawn()
{
    const Node icon = Instantiate(_Info.Template, Owner());
    icon->Add<Animation>(FlightOf(icon))->Play();
    Sound::Play(SoundName::Click);
    _NextCallback(++_SpawnIndex);
}

void FlyingAnimationComponent::End()
{
    Owner()->SetActive(false);
    Owner()->DestroyChildrenNow();
    _NextCallback = nullptr;
    // The callback is moved out before it is called, and the object is already inactive, so it may
    // call Play again without its new callback being wiped.
    std::exchange(_EndedCallback, nullptr)();
}
}
