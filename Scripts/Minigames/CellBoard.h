// A puzzle on a grid, which knows the cells that are taken. Columns count to the right and rows downward; a cell is an
// IntPair of column and row.
#pragma once

#include "Scripts/App/Containers/Pairs.h"
#include "Scripts/Minigames/Minigame.h"

namespace Lanternfold
{
class CellBoard : public Minigame
{
public:
    int Rows = 0;
    int Columns = 0;
    // The centre of the upper left cell, and the distance between centres.
    Vec2 Origin{0};
    Vec2 Step{1};

    // A piece covers `size` cells from `cell` on. These two go between its cell and its centre.
    Vec2 CenterOf(IntPair cell, IntPair size = {1, 1}) const;
    IntPair NearestCell(Vec2 center, IntPair size = {1, 1}) const;

    // Inside the board, with nothing on any of its cells.
    bool CanPlace(IntPair cell, IntPair size = {1, 1}) const;
    // The furthest cell that a lifted piece reaches by sliding in that direction.
    IntPair SlideEnd(IntPair cell, IntPair size, IntPair direction) const;
    // Where its centre can be while it slides along its row or its column.
    Rect SlideRange(IntPair cell, IntPair size, bool horizontal) const;

    void SetBusy(const Object& piece, IntPair cell, IntPair size = {1, 1}) { Mark(piece, cell, size, true); }
    void SetFree(const Object& piece, IntPair cell, IntPair size = {1, 1}) { Mark(piece, cell, size, false); }

protected:
    void OnCreated() override;
    void FreeAll();
    // Two pieces on one cell: a fault of the board, which does not stop the puzzle.
    virtual void LogClash(const Object& piece, IntPair cell, bool busy) const;

private:
    void Mark(const Object& piece, IntPair cell, IntPair size, bool busy);

    std::vector<std::vector<bool>> _Board;
};
}
