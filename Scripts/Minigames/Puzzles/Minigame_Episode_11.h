// The storeroom's lock. Each of three buttons moves a ring of tumblers on by one place; the rings overlap, and every
// place has to end with its own kind of tumbler.
#pragma once

#include "Scripts/Minigames/Minigame.h"

namespace Lanternfold
{
class Episode_11_Part : public Component
{
public:
    static constexpr float AnimTime = 1;

    // Its kind.
    int Index = 0;

    void MoveTo(Vec2 pos);
};

class Minigame_Episode_11 : public Minigame
{
public:
    // The kind that belongs on each place. Places beyond its end may hold anything.
    std::vector<int> WinCombination;
    // The piece on each place.
    std::vector<Ref<Episode_11_Part>> Cells;
    // Each button's places, in the order in which the pieces travel.
    std::vector<int> ButtonIndex1;
    std::vector<int> ButtonIndex2;
    std::vector<int> ButtonIndex3;

    const std::vector<int>& Group(int button) const;
    void OnClick(int index);

private:
    Routine CheckAfterTurn();
};
}
