// The timer's wires. Each column has a lamp, lit while exactly one wire ends in that column; all must be lit at once.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/Minigames/CellBoard.h"
#include "Scripts/Minigames/Pieces.h"

namespace Lanternfold
{
class Minigame_Episode_5_2;

class Episode_5_Wire : public CarriedPiece
{
public:
    static constexpr float ReturnTime = 0.5f;

    int Length = 1;
    int InitialX = 0;
    int InitialY = 0;
    // One layout that works. Only the lamps decide.
    int SolutionX = 0;
    int SolutionY = 0;

    void Initialize(Ref<Minigame_Episode_5_2> board) { _Board = std::move(board); }
    void Setup();
    int StartX() const { return _Cell.X; }
    int EndX() const { return _Cell.X + Length - 1; }
    int Y() const { return _Cell.Y; }
    IntPair Size() const { return {Length, 1}; }
    // False while it is held or sliding back.
    bool In() const { return _In; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void SetupVisual();
    void OnComplete();

    Ref<Minigame_Episode_5_2> _Board;
    IntPair _Cell;
    bool _In = false;
};

class Minigame_Episode_5_2 : public CellBoard
{
public:
    std::vector<Ref<Episode_5_Wire>> Wires;
    // One for each column, shown when lit.
    std::vector<Ref<Image>> LightPictures;

    void Setup();
    void SetLight();

protected:
    void OnCreated() override;
    void OnStarted() override { Setup(); }
    void LogClash(const Object& piece, IntPair cell, bool busy) const override;

private:
    bool _Win = false;
};
}
