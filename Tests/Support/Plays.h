// Shortcuts into a play, for tests and the benchmark.
#pragma once

#include "Scripts/Data/Config/LocationGameConfig.h"

namespace Lanternfold
{
class Harness;

namespace Plays
{
// Selects the location's next game in that mode, as its card on the map would. Rules may be changed before Open.
LocationGameIntanceConfig& Select(std::string_view episodeID, std::string_view locationID, LocationGameType mode);
// Loads the selected game, up to its start window.
void Open(Harness& game);
// The same for one stage of the daily challenge.
void OpenDailyStage(Harness& game, const LocationGameIntanceConfig& stage);
// Lets the automatic player play until the condition holds. False when it never does.
bool PlayUntil(Harness& game, const std::function<bool()>& condition);
}
}
