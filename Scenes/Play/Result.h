// The result window of a won search.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Lanternfold
{
void BuildResult(Node parent);
}
