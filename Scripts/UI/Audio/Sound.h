// Plays the short effects, over whatever else is sounding, unless the player has switched them off.
#pragma once

#include "Scripts/UI/Audio/SoundName.h"

#include <string>

namespace Lanternfold
{
class Sound
{
public:
    static void Play(SoundName sound);
    // The sound of a find, which rises with the streak from 1 to 12.
    static void PlayItem(int straightItems);

    static std::string PathOf(SoundName sound);
};
}
