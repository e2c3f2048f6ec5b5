// Shortcuts through the game for tests and the benchmark, which change the profile as no player can.
#pragma once

namespace Lanternfold
{
class Harness;

namespace Progress
{
void SkipTutorial();
// Every episode up to this one counts as played to its end, and this one is the active one.
void CloseEpisodes(int episode);
// The episodes before this one are closed, and its story stands at the first record.
void BeginEpisode(int episode);
// Loads the active episode and the lobby anew, without the offers of a new session.
void EnterLobby(Harness& game);
}
}
