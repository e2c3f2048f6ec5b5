// The builders of the puzzles, and what they share. Each puts its puzzle's script on `table`, the board's picture, and
// the pieces on top of it.
#pragma once

#include "Scenes/Kit/Kit.h"
#include "Scenes/Minigames/Boards.h"

namespace Lanternfold
{
// GridPuzzles.cpp
void BuildBoard(Node table, const CasketBoard& board);
void BuildBoard(Node table, const CratesBoard& board);
void BuildBoard(Node table, const WiresBoard& board);
void BuildBoard(Node table, const MosaicBoard& board);
void BuildBoard(Node table, const ShuttersBoard& board);

// PlacingPuzzles.cpp
void BuildBoard(Node table, const KeysBoard& board);
void BuildBoard(Node table, const LetterBoard& board);
void BuildBoard(Node table, const HeadlightBoard& board);
void BuildBoard(Node table, const ScalesBoard& board);
void BuildBoard(Node table, const GearsBoard& board);

// LockPuzzles.cpp
void BuildBoard(Node table, const SafeBoard& board);
void BuildBoard(Node table, const LockBoard& board);
void BuildBoard(Node table, const TumblersBoard& board);
void BuildBoard(Node table, const DiscsBoard& board);
void BuildBoard(Node table, const MemoryBoard& board);
void BuildBoard(Node table, const CodeBoard& board);

// A picture of Content/Art/Minigames at its own size, named after its file.
Kit::Piece<Image> Put(Node parent, const std::string& picture, Vec2 position = {0, 0});
// The same, which a finger can take.
Kit::Piece<Image> PutPiece(Node parent, const std::string& picture, Vec2 position = {0, 0});
// The same, which a finger can take only inside an outline around its centre.
Kit::Piece<Image> PutShape(Node parent, const std::string& picture, Vec2 position, std::vector<Vec2> outline);
Kit::Piece<Image> PutDisc(Node parent, const std::string& picture, Vec2 position, float radius);
// The centre of a grid's cell, counted row by row.
Vec2 CellCenter(const GridBoard& grid, int index);
}
