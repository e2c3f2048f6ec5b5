// Turns a location's description into its two pictures.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Play/Picture/PhotoshopHog.h"

namespace Lanternfold
{
struct PhotoshopHog;

// The layers' files are looked for in Locations/<the picture's name>.
void BuildLocation(Node root, const PhotoshopHog& picture);
// Empty for a name that is no location's.
SceneBuilder ResolveLocation(const std::string& name);
}
