// Sliding blocks: square blocks are pushed along rows and columns, through the free cells, until each stands on its
// own.
#pragma once

#include "Scripts/Minigames/CellBoard.h"
#include "Scripts/Minigames/Pieces.h"

namespace Lanternfold
{
// Declared ahead, because each block holds the board and the board lists the blocks.
class MinigameBarleyBreak;

class MinigameBarleyBreakBlock : public CarriedPiece
{
public:
    static constexpr float PutTime = 0.3f;

    IntPair Initial;
    IntPair Solution;

    // Called from the board's OnCreated, before Setup uses _Board.
    void Initialize(Ref<MinigameBarleyBreak> board) { _Board = std::move(board); }
    void Setup();
    IntPair Cell() const { return _Cell; }
    bool Check() const { return _Cell == Solution; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnComplete();

    Ref<MinigameBarleyBreak> _Board;
    // During a drag this is still the cell the block left; OnEndDrag replaces it.
    IntPair _Cell;
};

class MinigameBarleyBreak : public CellBoard
{
public:
    std::vector<Ref<MinigameBarleyBreakBlock>> Blocks;
    float WaitTime = 2.5f;

    void Setup();
    void OnRestart() { Setup(); }
    void Check();

protected:
    void OnCreated() override;
    void OnStarted() override { Setup(); }

private:
    // Setup does not clear it, so completion is reported once even if the board is laid out again.
    bool _Win = false;
};
}
