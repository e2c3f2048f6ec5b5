#pragma once

#include <string>
#include <vector>

namespace Lanternfold
{
// Starts a program from the PATH with these arguments, never through a shell, and does not wait for it. False when
// there is no such program.
bool StartProgram(std::vector<std::string> command);
}
