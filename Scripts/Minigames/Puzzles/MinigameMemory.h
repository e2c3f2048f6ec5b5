// A panel of buttons with a hidden order. A wrong press puts out all the lamps, but the order stays the same, so it is
// learnt by trying.
#pragma once

#include "Scripts/Minigames/Minigame.h"

namespace Lanternfold
{
class MinigameMemoryButton : public Component
{
public:
    Node Green;
    Node Red;

    void Reset();
};

class MinigameMemory : public Minigame
{
public:
    std::vector<Ref<MinigameMemoryButton>> Buttons;
    // One lamp for each press of the order; no more than there are buttons.
    std::vector<Node> Progress;

    void OnButtonClick(int index);
    bool IsSolved() const { return _Current == std::ssize(_Required); }
    int NextButton() const { return _Required.at(_Current); }

protected:
    void OnCreated() override;

private:
    void Initialize();
    Routine ShowMistake(Ref<MinigameMemoryButton> button);

    int _Current = 0;
    std::vector<int> _Required;
};
}
