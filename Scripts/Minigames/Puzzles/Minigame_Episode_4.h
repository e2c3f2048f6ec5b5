// The crates on the trapdoor: each slides only along its length, and the marked one has to reach its place.
#pragma once

#include "Engine/Animation/Animation.h"
#include "Scripts/Minigames/CellBoard.h"
#include "Scripts/Minigames/Pieces.h"

namespace Lanternfold
{
class Minigame_Episode_4;

class Episode_4_Block : public CarriedPiece
{
public:
    enum class BlockType
    {
        Horizontal,
        Vertical
    };
    BOOST_DESCRIBE_NESTED_ENUM(BlockType, Horizontal, Vertical)

    static constexpr float PutTime = 0.4f;

    BlockType Type = BlockType::Horizontal;
    int Length = 1;
    // Of its leftmost or topmost cell.
    IntPair Initial;

    void Initialize(Ref<Minigame_Episode_4> board) { _Board = std::move(board); }
    void Setup();
    IntPair Cell() const { return _Cell; }
    IntPair Size() const { return Type == BlockType::Horizontal ? IntPair{Length, 1} : IntPair{1, Length}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Vec2 CalcPosition() const;
    void OnComplete();

    Ref<Minigame_Episode_4> _Board;
    IntPair _Cell;
};

class Minigame_Episode_4 : public CellBoard
{
public:
    // Walls. Unlike everywhere else, X is the row and Y the column.
    std::vector<IntPair> Disabled;
    std::vector<Ref<Episode_4_Block>> Blocks;
    Ref<Episode_4_Block> TargetBlock;
    IntPair TargetBlockPlace;
    Ref<Animation> WinAnimation;
    float WaitTime = 2.5f;

    void Setup();
    void OnRestart() { Setup(); }
    void Check();

protected:
    void OnCreated() override;
    void OnStarted() override { Setup(); }

private:
    bool _End = false;
};
}
