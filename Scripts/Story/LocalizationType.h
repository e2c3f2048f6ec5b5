// The table from which a conversation, a task or a popup takes its texts.
#pragma once

#include "Engine/Serialization/Fields.h"

namespace Lanternfold
{
enum class LocalizationType
{
    Episode,
    Metagame,
    Tutorial,
    Event
};
BOOST_DESCRIBE_ENUM(LocalizationType, Episode, Metagame, Tutorial, Event)

// An episode has a table for each kind of text, so the caller says which: EpisodeLocalization::GetTask ...
std::string GetStoryText(LocalizationType type, std::string_view id, std::string (*episodeTable)(std::string_view));
}
