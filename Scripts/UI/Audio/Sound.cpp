/*
 * Finds an effect's path by its enum value, since one list makes both the enum and the table.
 */
#include "Scripts/UI/Audio/Sound.h"

#include "Engine/Media/Audio.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
void Sound::Play(SoundName sound)
{
    if (!Profile::Exists() || Profile::Sound())
        Audio::PlayEffect(PathOf(sound));
}

void Sound::PlayItem(int straightItems)
{
    // A streak of 1 gives Item1 itself, so the item sounds must stay consecutive.
    Play(SoundName(int(SoundName::Item1) + straightItems - 1));
}

std::string Sound::PathOf(SoundName sound)
{
    static constexpr std::array Clips{
#define LANTERNFOLD_SOUND(name) "Audio/Effects/" #name,
#include "SoundNames.inl"
#undef LANTERNFOLD_SOUND
    };
    return Clips.at(std::size_t(sound));
}
}
