// The mosaic in the crypt. Misplaced tiles are tinted red; two that are tapped in turn trade places.
#pragma once

#include "Scripts/Minigames/Minigame.h"

namespace Lanternfold
{
class Episode_8_Tile : public Component
{
public:
    static constexpr float AnimTime = 1;
    static constexpr Color Red{1, 0.6f, 0.6f, 1};

    // The numbers of the place it is on and of its own.
    int Position = 0;
    int Solution = 0;

    // Whether it is in its place. Also tints it accordingly.
    bool Check();
    void MoveTo(Vec2 pos, int position, Action completed = {});

protected:
    void OnStarted() override { Check(); }
};

class Minigame_Episode_8 : public Minigame
{
public:
    std::vector<Ref<Episode_8_Tile>> Tiles;
    // The marker over the picked tile.
    Node Selection;

    void OnClick(int tile);
    Ref<Episode_8_Tile> Selected() const { return _Selected; }

protected:
    void OnStarted() override { Select(nullptr); }

private:
    void Select(Ref<Episode_8_Tile> tile);
    void CompletedHandler();

    Ref<Episode_8_Tile> _Selected;
};
}
