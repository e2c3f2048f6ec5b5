// The recent log, drawn over the game. F12 opens and closes it.
#pragma once

namespace Lanternfold::LogViewer
{
void SetOpen(bool open);
bool IsOpen();
}
