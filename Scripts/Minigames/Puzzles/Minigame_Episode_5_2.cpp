/*
 * Places wires on a board of cells and lights a lamp for each column in which exactly one wire
 * ends. Picking a wire up takes it out of the count; dropping it puts it on the nearest cells if
 * it fits, or else glides it back to where it was. The lamps are recounted at each of these
 * changes, and the first time all are lit the game completes.
 */
#include "Scripts/Minigames/Puzzles/Minigame_Episode_5_2.h"

#include "Engine/Core/Log.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void Episode_5_Wire::Setup()
{
    _In = true;
    _Cell = {InitialX, InitialY};
    _Board->SetBusy(*Owner(), _Cell, Size());
    SetupVisual();
}

void Episode_5_Wire::SetupVisual()
{
    Owner()->SetLocalPosition(_Board->CenterOf(_Cell, Size()));
}

void Episode_5_Wire::OnBeginDrag(const PointerEvent& event)
{
    Sound::Play(SoundName::MgWire);
    _Board->SetFree(*Owner(), _Cell, Size());
    // Cleared before the recount, so the lamps no longer see the held wire.
    _In = false;
    _Board->SetLight();
    Owner()->BringToFront();
    Grab(event);
}

void Episode_5_Wire::OnEndDrag(const PointerEvent& event)
{
    Sound::Play(SoundName::MgWire);
    SetDraggedPosition(event);
    const IntPair cell = _Board->NearestCell(Owner()->LocalPosition(), Size());
    // The wire's own cells were freed when it was picked up, so they do not count against it.
    const bool fits = _Board->CanPlace(cell, Size());
    if (fits)
        _Cell = cell;

    // A wire on its way back has its cells already, so that no other can be dropped on them.
    _Board->SetBusy(*Owner(), _Cell, Size());
    if (!fits)
        return GlideTo(_Board->CenterOf(_Cell, Size()), ReturnTime, {this, &Episode_5_Wire::OnComplete});
    SetupVisual();
    OnComplete();
}

void Episode_5_Wire::OnComplete()
{
    _In = true;
    _Board->SetLight();
}

void Minigame_Episode_5_2::OnCreated()
{
    CellBoard::OnCreated();
    for (const auto& wire : Wires)
        wire->Initialize(this);
    for (const auto& lamp : LightPictures)
        lamp->Owner()->SetActive(false);
    // SetLight reads one picture for each column and throws if the list is shorter.
    if (std::ssize(LightPictures) != Columns)
        Log::Error("LightPictures count must be: {0}", Columns);
}

void Minigame_Episode_5_2::Setup()
{
    FreeAll();
    for (const auto& wire : Wires)
        wire->Setup();
    SetLight();
}

void Minigame_Episode_5_2::SetLight()
{
    bool allLit = true;
    for (int column = 0; column < Columns; ++column)
    {
        // A wire of length 3 at column 2 counts for columns 2 and 4, not 3, whatever its row. A
        // second wire ending in 4 puts that lamp out. A wire of length 1 counts once.
        const bool lit = 1 == std::ranges::count_if(Wires, [column](const auto& wire) {
                             return wire->In() && (wire->StartX() == column || wire->EndX() == column);
                         });
        LightPictures.at(column)->Owner()->SetActive(lit);
        allLit = allLit && lit;
    }
    if (allLit && !std::exchange(_Win, true))
        CompleteAfter(0.5f);
}

void Minigame_Episode_5_2::LogClash(const Object&, IntPair cell, bool busy) const
{
    Log::Error("{0}: {1}", busy ? "Busy" : "Free", cell.X);
}
}
