/*
 * Moves rings of pieces between places. A click shifts one group by a place and starts a glide for
 * each piece in it; a routine then blocks the interface until all have landed and compares the
 * kinds with the winning layout.
 */
#include "Scripts/Minigames/Puzzles/Minigame_Episode_11.h"

#include "Engine/Animation/Tween.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/UIManager.h"

namespace Lanternfold
{
void Episode_11_Part::MoveTo(Vec2 pos)
{
    Tween::Stop(Owner());
    Tween::LocalPosition(Owner(), pos, {.Seconds = AnimTime});
}

const std::vector<int>& Minigame_Episode_11::Group(int button) const
{
    return button == 0 ? ButtonIndex1 : button == 1 ? ButtonIndex2 : ButtonIndex3;
}

void Minigame_Episode_11::OnClick(int index)
{
    Sound::Play(SoundName::Mg11);
    const std::vector<int>& group = Group(index);
    // The loop overwrites places it has still to read, so it reads from this copy.
    const auto before = Cells;
    for (std::size_t i = 0; i < group.size(); ++i)
    {
        // For a group of 2, 5, 7 the piece on 2 goes to 5, 5 to 7, and 7 wraps round to 2.
        const int next = group[(i + 1) % group.size()];
        Cells.at(next) = before.at(group[i]);
        Cells[next]->MoveTo(before[next]->Owner()->LocalPosition());
    }
    StartRoutine(CheckAfterTurn());
}

Routine Minigame_Episode_11::CheckAfterTurn()
{
    UIManager::Block();
    // The next turn reads the places off the pieces, so all must have arrived.
    co_await Until([this] {
        return std::ranges::none_of(Cells, [](const auto& cell) { return Tween::IsRunning(cell->Owner()); });
    });
    UIManager::Unblock();

    for (std::size_t place = 0; place < WinCombination.size(); ++place)
        if (Cells.at(place)->Index != WinCombination[place])
            co_return;
    CompletedEvent.Raise();
}
}
