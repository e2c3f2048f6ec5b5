/*
 * Keeps one uninstall function per installation and runs them from last to first, dropping each
 * after its call.
 */
#include "Platform/Service.h"

#include <vector>

namespace Lanternfold
{
namespace
{
std::vector<void (*)()> Installed;
}

void RememberInstalledService(void (*uninstall)())
{
    Installed.push_back(uninstall);
}

void UninstallServices()
{
    for (; !Installed.empty(); Installed.pop_back())
        Installed.back()();
}
}
