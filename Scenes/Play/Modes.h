// The four windows that the seven modes are played in, laid out for this screen's shape.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Lanternfold
{
class LocationAPI;

void BuildPlayModes(Node parent, Ref<LocationAPI> api);
}
