/*
 * Runs a dial puzzle that is shown in two views at once. Turning a ring raises its angle event,
 * which copies the angle to the other view's ring and works out the lamp's blink interval from the
 * distance to the current required angle. Every frame until the safe is open blinks both lamps
 * and, while that interval is 0, fills both progress rings. A full ring marks the number found and
 * moves on to the next; after the last one the game completes.
 */
#include "Scripts/Minigames/Puzzles/MinigameSafe.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/UIManager.h"

namespace Lanternfold
{
void MinigameSafeRing::SetAngle(float angle)
{
    Owner()->Angle = Repeat(angle, 360);
    for (const Node& part : ConnectedRT)
        part->Angle = Angle();
}

void MinigameSafeRing::TurnBy(float degrees)
{
    const float angle = Angle() + SpeedMultiplier * degrees;
    SetAngle(angle);
    AngleEvent.Raise(angle);
    Minigame::PlayIfSilent(Audio);
}

void MinigameSafeLayout::Reset() const
{
    Ring->SetAngle(0);
    Progress->FillAmount = 0;
    for (int number = 0; number < MinigameSafe::NumberCount; ++number)
        Mark(number, false);
    Lamp->SetEnabled(false);
}

void MinigameSafeLayout::Mark(int number, bool found) const
{
    Orange.at(number)->SetActive(!found);
    Green.at(number)->SetActive(found);
}

void MinigameSafe::OnCreated()
{
    Minigame::OnCreated();
    DragAtOnce();
    // The ranges keep neighbouring numbers at least 10 degrees apart, so with the default
    // ErrorAngle the dial must be turned again after each find.
    _RequiredAngles = {Random::Range(130.0f, 230.0f), Random::Range(240.0f, 350.0f), Random::Range(10.0f, 110.0f)};
}

void MinigameSafe::OnStarted()
{
    BigAnim->Owner()->SetActive(false);
    SmallAnim->Owner()->SetActive(true);
    BigAnim->BackwardEndedEvent.Add(this, [this] { ViewSwitched(SmallAnim->Owner()); });
    BigAnim->ForwardEndedEvent.Add(this, [this] { ViewSwitched(BigAnim->Owner()); });

    for (const int view : {0, 1})
    {
        Layouts[view].Reset();
        Layouts[view].Ring->AngleEvent.Add(this, [this, view](float value) {
            Layouts[1 - view].Ring->SetAngle(value);
            AngleHandler(value);
        });
    }
    // Reset turns the rings without raising the event, so the first interval is worked out here.
    AngleHandler(0);
}

void MinigameSafe::AngleHandler(float value)
{
    // Like a real dial's, the distance does not go the short way past zero.
    const float difference = std::abs(RequiredAngle() - value);
    // With the default limits, 90 degrees off gives 0.55 seconds. Exactly 0 means on the number,
    // and OnFrame and Blink both test for it.
    _LampInterval = difference <= ErrorAngle ? 0 : Lerp(MinLampInterval, MaxLampInterval, Clamp01(difference / 180));
}

void MinigameSafe::OnFrame()
{
    if (IsOpen())
        return;
    Blink();
    // Leaving the number drops the fill to 0 at once. The cap makes the fill end at exactly 1,
    // which the test below relies on.
    const float fill =
        _LampInterval != 0 ? 0 : std::min(Layouts[0].Progress->FillAmount + Time::Delta() / ProgressTimer, 1.0f);
    for (const MinigameSafeLayout& layout : Layouts)
        layout.Progress->FillAmount = fill;
    if (fill == 1)
        NumberFound();
}

void MinigameSafe::Blink()
{
    _LampTimer += Time::Delta();
    if (_LampTimer < _LampInterval)
        return;
    _LampTimer = 0;
    _Lamp = _LampInterval == 0 || !_Lamp;
    for (const MinigameSafeLayout& layout : Layouts)
        layout.Lamp->SetEnabled(_Lamp);
}

void MinigameSafe::NumberFound()
{
    for (const MinigameSafeLayout& layout : Layouts)
        layout.Mark(_Current, true);
    ++_Current;
    Play(Audio);
    // _Current has already moved on. After the last number RequiredAngle would index past the
    // array, so AngleHandler may run only while the safe is shut. It is needed because the target
    // changed though the dial did not.
    if (IsOpen())
        Win();
    else
        AngleHandler(Layouts[0].Ring->Angle());
}

void MinigameSafe::Win()
{
    Log::Info("Win");
    // A later turn would otherwise reach AngleHandler, where no required angle is left.
    for (const MinigameSafeLayout& layout : Layouts)
        layout.Ring->AngleEvent.RemoveAllOf(this);
    CompletedEvent.Raise();
}

void MinigameSafe::OnPlus()
{
    Sound::Play(SoundName::Click);
    UIManager::Block();
    // The view coming in must be active before it is animated; the one going out is switched off
    // by ViewSwitched when BigAnim ends.
    BigAnim->Owner()->SetActive(true);
    BigAnim->PlayBackward();
    SmallAnim->PlayForward();
}

void MinigameSafe::OnMinus()
{
    Sound::Play(SoundName::Click);
    UIManager::Block();
    SmallAnim->Owner()->SetActive(true);
    BigAnim->PlayForward();
    SmallAnim->PlayBackward();
}

void MinigameSafe::ViewSwitched(Node hidden)
{
    UIManager::Unblock();
    hidden->SetActive(false);
}
}
