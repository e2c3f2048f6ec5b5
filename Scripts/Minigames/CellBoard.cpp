/*
 * Keeps a grid of taken cells and converts between cells and positions. A piece is lifted with
 * SetFree, tried with CanPlace or the slide methods, and put down with SetBusy.
 */
#include "Scripts/Minigames/CellBoard.h"

#include "Engine/Core/Log.h"

namespace Lanternfold
{
void CellBoard::OnCreated()
{
    Minigame::OnCreated();
    DragAtOnce();
    FreeAll();
}

void CellBoard::FreeAll()
{
    // Rows and Columns have to be set before this, and a change to them takes effect on the grid
    // only here.
    _Board.assign(Rows, std::vector<bool>(Columns));
}

Vec2 CellBoard::CenterOf(IntPair cell, IntPair size) const
{
    // With Origin 0 and Step 10, a piece 2 wide and 1 high on cell (2, 1) has its middle at (2.5,
    // 1), so its centre is (25, -10).
    const Vec2 middle = Vec2(cell.X, cell.Y) + Vec2(size.X - 1, size.Y - 1) / 2.0f;
    return Origin + Vec2(Step.x, -Step.y) * middle;
}

IntPair CellBoard::NearestCell(Vec2 center, IntPair size) const
{
    // Undoes CenterOf: in the same example (27, -12) gives (2.2, 1.2), so cell (2, 1). The result
    // can lie off the board.
    const Vec2 cell = (center - CenterOf({0, 0}, size)) / Vec2(Step.x, -Step.y);
    return {RoundToInt(cell.x), RoundToInt(cell.y)};
}

bool CellBoard::CanPlace(IntPair cell, IntPair size) const
{
    // This has to come first, because the lookups below do not check their indexes.
    if (cell.X < 0 || cell.Y < 0 || cell.X > Columns - size.X || cell.Y > Rows - size.Y)
        return false;
    for (int y = cell.Y; y < cell.Y + size.Y; ++y)
        for (int x = cell.X; x < cell.X + size.X; ++x)
            if (_Board[y][x])
                return false;
    return true;
}

IntPair CellBoard::SlideEnd(IntPair cell, IntPair size, IntPair direction) const
{
    // A piece still marked on the board would block itself. The direction must not be zero, or the
    // loop would not end.
    while (CanPlace({cell.X + direction.X, cell.Y + direction.Y}, size))
        cell = {cell.X + direction.X, cell.Y + direction.Y};
    return cell;
}

Rect CellBoard::SlideRange(IntPair cell, IntPair size, bool horizontal) const
{
    // Row numbers grow downward while y grows upward, so the lowest centre lies in the highest
    // row.
    const IntPair lowest = SlideEnd(cell, size, horizontal ? IntPair{-1, 0} : IntPair{0, 1});
    const IntPair highest = SlideEnd(cell, size, horizontal ? IntPair{1, 0} : IntPair{0, -1});
    return {CenterOf(lowest, size), CenterOf(highest, size)};
}

void CellBoard::Mark(const Object& piece, IntPair cell, IntPair size, bool busy)
{
    for (int y = cell.Y; y < cell.Y + size.Y; ++y)
        for (int x = cell.X; x < cell.X + size.X; ++x)
        {
            // A clash is only logged, and the cell still gets the new state. A cell off the board
            // makes at() throw.
            if (_Board.at(y).at(x) == busy)
                LogClash(piece, {x, y}, busy);
            _Board[y][x] = busy;
        }
}

void CellBoard::LogClash(const Object& piece, IntPair cell, bool busy) const
{
    // Prints the row before the column, the reverse of an IntPair.
    Log::Error("{0} already {1}: {2}|{3}", piece.Name, busy ? "busy" : "free", cell.Y, cell.X);
}
}
