// The scene of the card album.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
void BuildAlbum(Node root);
}
