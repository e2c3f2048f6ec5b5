// The play scene, and for every folder of Content/Locations a scene of that name to load on top of it.
#pragma once

namespace Lanternfold
{
void RegisterPlayScenes();
}
