// Everything that a scene builder composes its screens from. Docs/Kit.md shows how.
#pragma once

#include "Scenes/Kit/Controls.h"
#include "Scenes/Kit/Layout.h"
#include "Scenes/Kit/Motion.h"
#include "Scenes/Kit/Stage.h"
#include "Scenes/Kit/Theme.h"
#include "Scenes/Kit/Windows.h"
