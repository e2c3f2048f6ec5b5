// The automatic player outside searches and puzzles: it reads the story, waits for energy and research, declines every
// offer, and earns the badges for the next episode by city quests.
#pragma once

#include "Tests/Support/Harness.h"

namespace Lanternfold::LobbyPlayer
{
// One move. False when there is nothing to do just now.
bool Act(Harness& game);
}
