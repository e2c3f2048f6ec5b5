/*
 * Slides blocks along their own axis on a board of cells. Picking one up frees its cells and
 * limits the drag to the range the board gives; letting go claims the nearest cells and glides
 * there, and the arrival runs the win check. Setup lays the whole board out and also serves as the
 * restart.
 */
#include "Scripts/Minigames/Puzzles/Minigame_Episode_4.h"

#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void Episode_4_Block::Setup()
{
    _Cell = Initial;
    _Board->SetBusy(*Owner(), _Cell, Size());
    Owner()->SetLocalPosition(CalcPosition());
}

Vec2 Episode_4_Block::CalcPosition() const
{
    return _Board->CenterOf(_Cell, Size());
}

void Episode_4_Block::OnBeginDrag(const PointerEvent& event)
{
    Sound::Play(SoundName::MgPlankTake);
    _Board->SetFree(*Owner(), _Cell, Size());
    Grab(event, _Board->SlideRange(_Cell, Size(), Type == BlockType::Horizontal));
}

void Episode_4_Block::OnEndDrag(const PointerEvent& event)
{
    Sound::Play(SoundName::MgPlankPut);
    SetDraggedPosition(event);
    _Cell = _Board->NearestCell(Owner()->LocalPosition(), Size());
    // Claimed before the glide, so the board already counts the block at its new place.
    _Board->SetBusy(*Owner(), _Cell, Size());
    GlideTo(CalcPosition(), PutTime, {this, &Episode_4_Block::OnComplete});
}

void Episode_4_Block::OnComplete()
{
    _Board->Check();
    // The board may have been laid out anew during the slide.
    Owner()->SetLocalPosition(CalcPosition());
}

void Minigame_Episode_4::OnCreated()
{
    CellBoard::OnCreated();
    for (const auto& block : Blocks)
        block->Initialize(this);
}

void Minigame_Episode_4::Setup()
{
    FreeAll();
    // A wall of {2, 5} is row 2, column 5, and so becomes cell {5, 2}.
    for (const IntPair wall : Disabled)
        SetBusy(*Owner(), {wall.Y, wall.X});
    for (const auto& block : Blocks)
        block->Setup();
    Check();
}

void Minigame_Episode_4::Check()
{
    // Setup does not clear _End, so the win plays once even across restarts.
    if (_End || TargetBlock->Cell() != TargetBlockPlace)
        return;
    _End = true;
    WinAnimation->Play();
    Sound::Play(SoundName::MgUnlock);
    CompleteAfter(WaitTime);
}
}
