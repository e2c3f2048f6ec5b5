/*
 * Moves blocks between the cells of the board. A drag frees the block's cell, keeps it within a
 * range fixed at the grab, and on release claims the nearest cell; the glide to its centre ends in
 * Check, which compares all blocks with their solutions.
 */
#include "Scripts/Minigames/Puzzles/MinigameBarleyBreak.h"

#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void MinigameBarleyBreakBlock::Setup()
{
    _Cell = Initial;
    _Board->SetBusy(*Owner(), _Cell);
    Owner()->SetLocalPosition(_Board->CenterOf(_Cell));
}

void MinigameBarleyBreakBlock::OnBeginDrag(const PointerEvent& event)
{
    Sound::Play(SoundName::Mg6);
    _Board->SetFree(*Owner(), _Cell);

    // The block goes where it has more room, whichever way the finger moves.
    const auto end = [this](int x, int y) { return _Board->SlideEnd(_Cell, {1, 1}, {x, y}); };
    // Adds up the room on both sides: a block that can reach columns 0 to 3 has 3 across, and wins
    // over 1 row of room. A tie goes to vertical.
    const bool horizontal = end(1, 0).X - end(-1, 0).X > end(0, 1).Y - end(0, -1).Y;
    Grab(event, _Board->SlideRange(_Cell, {1, 1}, horizontal));
}

void MinigameBarleyBreakBlock::OnEndDrag(const PointerEvent& event)
{
    Sound::Play(SoundName::MgPlankPut);
    SetDraggedPosition(event);
    _Cell = _Board->NearestCell(Owner()->LocalPosition());
    // Claimed before the glide, so a block grabbed meanwhile finds this cell taken.
    _Board->SetBusy(*Owner(), _Cell);
    GlideTo(_Board->CenterOf(_Cell), PutTime, {this, &MinigameBarleyBreakBlock::OnComplete});
}

void MinigameBarleyBreakBlock::OnComplete()
{
    _Board->Check();
    // The board may have been laid out anew during the slide.
    Owner()->SetLocalPosition(_Board->CenterOf(_Cell));
}

void MinigameBarleyBreak::OnCreated()
{
    CellBoard::OnCreated();
    for (const auto& block : Blocks)
        block->Initialize(this);
}

void MinigameBarleyBreak::Setup()
{
    // Old marks go first, or cells left by the last layout would stay busy.
    FreeAll();
    for (const auto& block : Blocks)
        block->Setup();
    Check();
}

void MinigameBarleyBreak::Check()
{
    if (_Win || !std::ranges::all_of(Blocks, [](const auto& block) { return block->Check(); }))
        return;
    _Win = true;
    CompleteAfter(WaitTime);
}
}
