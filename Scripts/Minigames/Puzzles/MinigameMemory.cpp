/*
 * Deals a random order of buttons once and compares each press with the next in it. A right press
 * lights the button and a lamp; a wrong one starts a routine that blocks input for a second and
 * then clears the progress.
 */
#include "Scripts/Minigames/Puzzles/MinigameMemory.h"

#include "Engine/Core/Random.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/UIManager.h"

#include <numeric>

namespace Lanternfold
{
void MinigameMemoryButton::Reset()
{
    Green->SetActive(false);
    Red->SetActive(false);
}

void MinigameMemory::OnCreated()
{
    Minigame::OnCreated();
    _Required.resize(Buttons.size());
    std::iota(_Required.begin(), _Required.end(), 0);
    Random::Shuffle(_Required);
    // Cut after the shuffle: with 9 buttons and 4 lamps the order is 4 different buttons out of
    // the 9.
    _Required.resize(std::min(Progress.size(), Buttons.size()));
    Initialize();
}

void MinigameMemory::Initialize()
{
    for (const auto& button : Buttons)
        button->Reset();
    for (const Node& lamp : Progress)
        lamp->SetActive(false);
    _Current = 0;
}

void MinigameMemory::OnButtonClick(int index)
{
    // After the last press NextButton has no entry to read, and at() would throw.
    if (IsSolved())
        return;
    if (index != NextButton())
        return void(StartRoutine(ShowMistake(Buttons.at(index))));

    Sound::Play(SoundName::MgButton);
    Buttons[index]->Green->SetActive(true);
    Progress[_Current++]->SetActive(true);
    if (IsSolved())
        CompleteAfter(1);
}

Routine MinigameMemory::ShowMistake(Ref<MinigameMemoryButton> button)
{
    Sound::Play(SoundName::MgButtonWrong);
    UIManager::Block();
    button->Green->SetActive(false);
    button->Red->SetActive(true);
    co_await Seconds(1);
    Initialize();
    UIManager::Unblock();
}
}
