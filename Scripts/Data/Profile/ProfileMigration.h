// Brings the live record from any older save format to the current one, a version at a time. A version that the game
// does not know is stamped as current unchanged.
#pragma once

namespace Lanternfold
{
void MigrateProfile();
}
