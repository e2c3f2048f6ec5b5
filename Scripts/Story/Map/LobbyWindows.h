#pragma once

namespace Lanternfold::LobbyWindows
{
// One of the windows that the lobby's offers and the tutorial must not open over is on screen.
bool IsLargeWindowOpen();
}
