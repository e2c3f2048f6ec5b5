/*
 * Declares the builder that creates the story map under a parent node.
 */
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
class EpisodeMapDialog;

Ref<EpisodeMapDialog> BuildEpisodeMap(Node parent);
}
