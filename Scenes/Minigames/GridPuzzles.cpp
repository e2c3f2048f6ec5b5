/*
 * Builds the puzzles whose pieces lie in cells: the casket, the crates, the wires, the mosaic and
 * the shutters. The type of the board's section picks the overload of BuildBoard, which adds the
 * puzzle script to the table, copies the settings into it, and then makes the pieces and pushes
 * them into the script's lists. Pieces are pushed in the order of the board file, so an index
 * means the same in the file, the list and the callbacks.
 */
#include "Scenes/Minigames/Puzzles.h"

#include "Scripts/Minigames/Puzzles/MinigameBarleyBreak.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_1.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_5_2.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_8.h"

namespace Lanternfold
{
namespace
{
// Works for any script with these four grid fields. They are filled in before the script is
// returned, so the caller can already ask it for positions, as the crates do with CenterOf.
template <class T>
Ref<T> AddCellBoard(Node table, const GridBoard& grid)
{
    const Ref<T> puzzle = table->Add<T>();
    puzzle->Rows = grid.Rows;
    puzzle->Columns = grid.Columns;
    puzzle->Origin = grid.Origin;
    puzzle->Step = grid.Step;
    return puzzle;
}

// Puts the pieces back without setting back the countdown.
template <class T>
void AddResetKnob(Node table, Ref<T> puzzle)
{
    Put(table, "Common/reset", {416, -222}).Named("Reset").OnClick(puzzle, &T::OnRestart);
}
}

void BuildBoard(Node table, const CasketBoard& board)
{
    const auto puzzle = AddCellBoard<MinigameBarleyBreak>(table, board);
    puzzle->WaitTime = 0.5f;
    for (const SliderEntry& entry : board.Blocks)
    {
        // The list's size before the push is the number of this block, so the first entry takes
        // block_0 and the pictures must be numbered in the order of the file.
        const auto block =
            PutPiece(table, Format("Casket/block_{0}", puzzle->Blocks.size())).With<MinigameBarleyBreakBlock>();
        block->Initial = entry.Initial;
        block->Solution = entry.Solution;
        puzzle->Blocks.push_back(block);
    }
    AddResetKnob(table, puzzle);
}

void BuildBoard(Node table, const CratesBoard& board)
{
    const auto puzzle = AddCellBoard<Minigame_Episode_4>(table, board);
    puzzle->Disabled = board.Disabled;
    puzzle->TargetBlockPlace = board.TargetBlockPlace;

    // The trapdoor lies where the marked crate starts.
    const Vec2 trapdoor = puzzle->CenterOf(board.Blocks.at(0).Initial, {board.Blocks[0].Length, 1});
    // Made before the crates, so it lies behind them. It stays invisible until the win clip fades
    // it in between 0.4 and 1.2 seconds.
    const Node opening = Put(table, "Crates/open", trapdoor);
    opening->Alpha = 0;
    Clip win("Win");
    win.Animate(opening, Property::Alpha, {{0.4f, 0}, {1.2f, 1}});

    for (const CrateEntry& entry : board.Blocks)
    {
        const auto block = PutPiece(table, Format("Crates/crate_{0}", puzzle->Blocks.size())).With<Episode_4_Block>();
        block->Type = entry.Type;
        block->Length = entry.Length;
        block->Initial = entry.Initial;
        // The list is still empty for the first crate, so the marked one gets no fade and stays in
        // sight while the others vanish in 0.8 seconds.
        if (!puzzle->Blocks.empty())
            win.Animate(block, Property::Alpha, {{0, 1}, {0.8f, 0}});
        puzzle->Blocks.push_back(block);
    }
    // Relies on the board having at least one crate, and on the marked one being listed first.
    puzzle->TargetBlock = puzzle->Blocks.front();
    puzzle->WinAnimation = table->Add<Animation>(std::move(win));
    AddResetKnob(table, puzzle);
}

void BuildBoard(Node table, const WiresBoard& board)
{
    const auto puzzle = AddCellBoard<Minigame_Episode_5_2>(table, board);
    // The first indices of the grid are its first row, so this sets one lamp above each column, 92
    // units from the centre of its top cell.
    for (int column = 0; column < board.Columns; ++column)
        puzzle->LightPictures.push_back(Put(table, "Common/lamp_amber", CellCenter(board, column) + Vec2(0, 92)));
    for (const WireEntry& entry : board.Wires)
    {
        const auto wire = PutPiece(table, Format("Wires/wire_{0}", puzzle->Wires.size())).With<Episode_5_Wire>();
        wire->Length = entry.Length;
        wire->InitialX = entry.Initial.X;
        wire->InitialY = entry.Initial.Y;
        wire->SolutionX = entry.Solution.X;
        wire->SolutionY = entry.Solution.Y;
        puzzle->Wires.push_back(wire);
    }
}

void BuildBoard(Node table, const MosaicBoard& board)
{
    const auto puzzle = table->Add<Minigame_Episode_8>();
    const Vec2 share = 1.0f / Vec2(board.Columns, board.Rows);
    for (int place = 0; place < std::ssize(board.Tiles); ++place)
    {
        // Two numbers per tile: place is where it lies at the start, own is where it belongs. Its
        // piece of the picture and its name follow own; its position and its click follow place.
        const int own = board.Tiles[place];
        // Places count from the top row but the picture's parts from the bottom, hence the flip.
        // With 4 columns and 3 rows, tile 5 is in column 1 of row 1, so its corner is (1/4, 1/3).
        const Vec2 corner = share * Vec2(own % board.Columns, board.Rows - 1 - own / board.Columns);
        const auto picture = Put(table, "Mosaic/angel", CellCenter(board, place)).Named(Format("Tile{0}", own));
        picture->Picture = picture->Picture.Part({corner, corner + share});
        // Three units less than the step leave a thin gap between neighbours.
        picture.Size(board.Step.x - 3, board.Step.y - 3).OnClick(puzzle, [puzzle, place] { puzzle->OnClick(place); });

        const auto tile = picture.With<Episode_8_Tile>();
        tile->Position = place;
        tile->Solution = own;
        puzzle->Tiles.push_back(tile);
    }
    // Made last, so that the marker lies in front of the tiles.
    puzzle->Selection = Put(table, "Mosaic/selection");
}

void BuildBoard(Node table, const ShuttersBoard& board)
{
    const auto puzzle = table->Add<Minigame_Episode_1>();
    for (int index = 0; index < std::ssize(board.Symbols); ++index)
    {
        const Node niche = Put(table, "Common/niche", CellCenter(board, index)).Named(Format("Niche{0}", index));
        // Clips the shutter to the niche, so that it disappears at the edge as it slides up
        // instead of covering the niche above.
        niche->Masks = true;
        Put(niche, board.Symbols[index], {0, -8});

        // The script switches this very picture's taps on and off.
        const auto cover = PutPiece(niche, board.Cover).OnClick(puzzle, [puzzle, index] { puzzle->OnClick(index); });
        const auto panel = cover.Named("Shutter").With<Episode_1_Panel>();
        panel->EndPosition = {0, niche->Size().y - 20};
        puzzle->Panels.push_back(panel);

        // Finds the first shutter with the same picture. The first of two finds itself and is
        // skipped, so a pair is entered once, lower index first: with symbols a, b, a, b the pairs
        // are {0, 2} and {1, 3}.
        const int twin = int(std::ranges::find(board.Symbols, board.Symbols[index]) - board.Symbols.begin());
        if (twin != index)
            puzzle->Pairs.push_back({twin, index});
    }
}
}
