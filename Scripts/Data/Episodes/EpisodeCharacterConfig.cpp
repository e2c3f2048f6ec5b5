/*
 * Finds a character's expression by id among its own FaceConfigs; an unknown id logs a warning and
 * gives null.
 */
#include "Scripts/Data/Episodes/EpisodeCharacterConfig.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/Containers/Lookup.h"

namespace Lanternfold
{
const FaceConfig* EpisodeCharacterConfig::GetFaceConfig(std::string_view id) const
{
    const FaceConfig* face = FindByID(FaceConfigs, id);
    if (!face)
        Log::Warning("No face <{0}> for character <{1}>", id, ID);
    return face;
}
}
