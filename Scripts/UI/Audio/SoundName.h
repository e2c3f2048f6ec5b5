// The sound effects. Each is the file of its name in Content/Audio/Effects.
#pragma once

namespace Lanternfold
{
enum class SoundName
{
#define LANTERNFOLD_SOUND(name) name,
#include "SoundNames.inl"
#undef LANTERNFOLD_SOUND
    Count
};
}
