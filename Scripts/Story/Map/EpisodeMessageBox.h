// The gate between two episodes: it says what is still missing, sells missing badges for diamonds, and starts the next
// episode. Nothing is taken from the player until the moment in which that episode becomes the active one.
#pragma once

namespace Lanternfold::EpisodeMessageBox
{
// Whichever of the boxes below fits the next episode's state.
void ShowGate();

void ToBeContinued();
void Locked();
void ShowJackClues();
void ShowNoBadges(int index);
void ShowPlayNewEpisodeMessageBox(int index);
}
