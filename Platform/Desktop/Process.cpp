/*
 * Spawns a program and leaves a detached thread to wait for its end.
 */
#include "Platform/Desktop/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace Lanternfold
{
bool StartProgram(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    // The argument array must end with a null pointer.
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    // Without a wait, the ended child would stay a zombie while the game runs.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}
}
