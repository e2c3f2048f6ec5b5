// A board file of Content/Minigames: the frame's settings and the section of one puzzle. Positions are canvas units
// from the centre of the board's picture, which is 960 by 570. The art tool draws from the same files.
#pragma once

#include "Scripts/Minigames/MinigameDialog.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_12.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_4.h"

namespace Lanternfold
{
struct GridBoard
{
    int Rows = 0;
    int Columns = 0;
    Vec2 Origin{0};
    Vec2 Step{0};
};
BOOST_DESCRIBE_STRUCT(GridBoard, (), (Rows, Columns, Origin, Step))

struct KeyEntry
{
    Vec2 Home{0};
    Vec2 Lock{0};
    // The heights of its teeth, which its lock shows too.
    std::vector<int> Cuts;
};
BOOST_DESCRIBE_STRUCT(KeyEntry, (), (Home, Lock, Cuts))

struct KeysBoard
{
    std::vector<KeyEntry> Keys;
};
BOOST_DESCRIBE_STRUCT(KeysBoard, (), (Keys))

struct SafeBoard
{
    float ErrorAngle = 0.5f;
    // Of the dial in the close view.
    float SpeedMultiplier = 1;
};
BOOST_DESCRIBE_STRUCT(SafeBoard, (), (ErrorAngle, SpeedMultiplier))

struct CrateEntry
{
    Episode_4_Block::BlockType Type{};
    int Length = 1;
    IntPair Initial;
};
BOOST_DESCRIBE_STRUCT(CrateEntry, (), (Type, Length, Initial))

struct CratesBoard : GridBoard
{
    std::vector<IntPair> Disabled;
    // The first is the marked one.
    std::vector<CrateEntry> Blocks;
    IntPair TargetBlockPlace;
};
BOOST_DESCRIBE_STRUCT(CratesBoard, (GridBoard), (Disabled, Blocks, TargetBlockPlace))

struct FragmentEntry
{
    Vec2 Home{0};
    Vec2 Target{0};
    // Around its centre.
    std::vector<Vec2> Outline;
};
BOOST_DESCRIBE_STRUCT(FragmentEntry, (), (Home, Target, Outline))

struct LetterBoard
{
    std::vector<FragmentEntry> Parts;
};
BOOST_DESCRIBE_STRUCT(LetterBoard, (), (Parts))

struct HeadlightBoard
{
    std::vector<FragmentEntry> Parts;
};
BOOST_DESCRIBE_STRUCT(HeadlightBoard, (), (Parts))

struct WireEntry
{
    int Length = 1;
    IntPair Initial;
    IntPair Solution;
};
BOOST_DESCRIBE_STRUCT(WireEntry, (), (Length, Initial, Solution))

struct WiresBoard : GridBoard
{
    std::vector<WireEntry> Wires;
};
BOOST_DESCRIBE_STRUCT(WiresBoard, (GridBoard), (Wires))

struct SliderEntry
{
    IntPair Initial;
    IntPair Solution;
};
BOOST_DESCRIBE_STRUCT(SliderEntry, (), (Initial, Solution))

struct CasketBoard : GridBoard
{
    std::vector<SliderEntry> Blocks;
};
BOOST_DESCRIBE_STRUCT(CasketBoard, (GridBoard), (Blocks))

struct ScalesBoard
{
    std::vector<int> Left;
    std::vector<int> Right;
};
BOOST_DESCRIBE_STRUCT(ScalesBoard, (), (Left, Right))

struct MosaicBoard : GridBoard
{
    // For each place, row by row, the place that its tile belongs on.
    std::vector<int> Tiles;
};
BOOST_DESCRIBE_STRUCT(MosaicBoard, (GridBoard), (Tiles))

struct GearEntry
{
    int Radius = 0;
    int DefaultPivot = 0;
    std::vector<int> TargetPivots;
};
BOOST_DESCRIBE_STRUCT(GearEntry, (), (Radius, DefaultPivot, TargetPivots))

struct GearsBoard
{
    // From the second on, in the order in which their gears drive each other.
    std::vector<Vec2> Pivots;
    std::vector<int> DisabledPivots;
    std::vector<GearEntry> Parts;
};
BOOST_DESCRIBE_STRUCT(GearsBoard, (), (Pivots, DisabledPivots, Parts))

struct TumblersBoard
{
    std::vector<Vec2> Places;
    // The kind of tumbler on each place, at the start and at the end.
    std::vector<int> Cells;
    std::vector<int> WinCombination;
    std::array<std::vector<int>, 3> Groups;
};
BOOST_DESCRIBE_STRUCT(TumblersBoard, (), (Places, Cells, WinCombination, Groups))

struct DiscEntry
{
    Vec2 Position{0};
    std::vector<Episode_12_PartDesc> Sings;
};
BOOST_DESCRIBE_STRUCT(DiscEntry, (), (Position, Sings))

struct DiscsBoard
{
    std::vector<DiscEntry> Parts;
};
BOOST_DESCRIBE_STRUCT(DiscsBoard, (), (Parts))

struct LockBoard
{
    float RequriedAngle = 0;
};
BOOST_DESCRIBE_STRUCT(LockBoard, (), (RequriedAngle))

struct MemoryBoard : GridBoard
{
    // A picture for each button.
    std::vector<std::string> Symbols;
    int Lamps = 0;
};
BOOST_DESCRIBE_STRUCT(MemoryBoard, (GridBoard), (Symbols, Lamps))

struct CodeBoard
{
    int Rows = 3;
    int Columns = 10;
    int PasswordCount = 5;
    float HoldNumberDuration = 2;
};
BOOST_DESCRIBE_STRUCT(CodeBoard, (), (Rows, Columns, PasswordCount, HoldNumberDuration))

struct ShuttersBoard : GridBoard
{
    std::string Cover;
    // The picture behind each shutter; each is there twice.
    std::vector<std::string> Symbols;
};
BOOST_DESCRIBE_STRUCT(ShuttersBoard, (GridBoard), (Cover, Symbols))

struct MinigameBoard
{
    MinigameType Type = MinigameType::Episode;
    // The rule: an event step's row of the event texts, or the table that has a row named after the scene.
    std::string LocalizationID;
    std::string Texts;
    // An episode replaces this backdrop with its own.
    std::string Back = "Art/Kit/Backdrops/desk";
    std::string Picture;

    std::optional<KeysBoard> Keys;
    std::optional<SafeBoard> Safe;
    std::optional<CratesBoard> Crates;
    std::optional<LetterBoard> Letter;
    std::optional<WiresBoard> Wires;
    std::optional<CasketBoard> Casket;
    std::optional<ScalesBoard> Scales;
    std::optional<MosaicBoard> Mosaic;
    std::optional<HeadlightBoard> Headlight;
    std::optional<GearsBoard> Gears;
    std::optional<TumblersBoard> Tumblers;
    std::optional<DiscsBoard> Discs;
    std::optional<LockBoard> Lock;
    std::optional<MemoryBoard> Memory;
    std::optional<CodeBoard> Code;
    std::optional<ShuttersBoard> Shutters;
};
BOOST_DESCRIBE_STRUCT(MinigameBoard, (),
                      (Type, LocalizationID, Texts, Back, Picture, Keys, Safe, Crates, Letter, Wires, Casket, Scales,
                       Mosaic, Headlight, Gears, Tumblers, Discs, Lock, Memory, Code, Shutters))
}
