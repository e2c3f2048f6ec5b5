// The windows that a story can open. A record names one as its first parameter.
#pragma once

#include "Engine/Serialization/Fields.h"

namespace Lanternfold
{
// Count also stands for a name that is none of these.
BOOST_DEFINE_ENUM_CLASS(WindowType, EpisodeSplash, Message, EpisodeMap, Research, FullscreenText, Task, Popup, Video,
                        Tutorial, Top, MessageBox, Count)
}
