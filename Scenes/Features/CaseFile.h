// The scene of Jack's case file, with the conversations that follow its researches.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
void BuildCaseFile(Node root);
}
