// The display around a play: a leather cover beside the picture or below it, with a sheet of notes and the hint
// button, and the clock and the combo along the top. It keeps to the margins in which no location has items.
#pragma once

#include "Scenes/Kit/Kit.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/UI/Localization/StringName.h"

namespace Lanternfold
{
class GameCommonLayout;
class GameDialog;

struct Hud
{
    static constexpr float BottomHeight = 112;

    bool AtSide = false;
    // The sheet, for the mode to write on.
    Node Notes;
    // Room for a progress bar.
    Node Gauge;

    // Whatever a 16:9 picture leaves of the screen, and at least enough for the notes.
    static float SideWidth();
};

Hud BuildHud(Ref<GameCommonLayout> layout, Ref<GameDialog> dialog, bool atSide);
// Fills the notes of a mode that lists nothing: what to do, and how many are left.
Node BuildTally(const Hud& hud, Ref<GameCommonLayout> layout, LocationGameType mode, StringName description);
}
