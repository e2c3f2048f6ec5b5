/*
 * Opens shutters two at a time. The first click of a try is remembered, the second is checked
 * against the pairs, and a mismatch shuts both after a second, with the interface blocked
 * meanwhile. The last pair found completes the game.
 */
#include "Scripts/Minigames/Puzzles/Minigame_Episode_1.h"

#include "Engine/Animation/Tween.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/UIManager.h"

namespace Lanternfold
{
void Episode_1_Panel::OnCreated()
{
    _StartPosition = Owner()->LocalPosition();
    _Image = Owner()->Get<Image>();
}

void Episode_1_Panel::Hide()
{
    SlideTo(EndPosition);
    // IsOpen reads this flag, so the shutter counts as open from the start of its slide.
    _Image->RaycastTarget = false;
    Sound::Play(SoundName::MgPlankReturn);
}

void Episode_1_Panel::Show()
{
    SlideTo(_StartPosition);
    _Image->RaycastTarget = true;
    Sound::Play(SoundName::MgPlank);
}

void Episode_1_Panel::SlideTo(Vec2 position)
{
    Tween::Stop(Owner());
    Tween::LocalPosition(Owner(), position, {.Seconds = ShowHideTime});
}

void Minigame_Episode_1::OnClick(int index)
{
    Panels.at(index)->Hide();
    if (!_First)
    {
        _First = index;
        return;
    }

    // Cleared before the check, so the next click begins a new try whatever the outcome.
    const int first = *std::exchange(_First, std::nullopt);
    if (std::ranges::none_of(Pairs, [=](const Episode_1_Pair& pair) { return pair.Check(index, first); }))
        return void(StartRoutine(ShutAgain(first, index)));

    Sound::Play(SoundName::MgPlankRight);
    if (++_TotalCount == std::ssize(Pairs))
        CompleteAfter(1);
}

Routine Minigame_Episode_1::ShutAgain(int first, int second)
{
    UIManager::Block();
    co_await Seconds(1);
    Panels[first]->Show();
    Panels[second]->Show();
    UIManager::Unblock();
}
}
