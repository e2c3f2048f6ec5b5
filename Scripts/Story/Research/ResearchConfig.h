// A piece of work that the story waits for.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>

namespace Lanternfold
{
struct ResearchConfig
{
    std::string ID;
    std::string Picture;
    float Seconds = 0;
    std::string CharacterID; // a shared character, or Globals::Player for no portrait
    bool Arrow = false;
};
BOOST_DESCRIBE_STRUCT(ResearchConfig, (), (ID, Picture, Seconds, CharacterID, Arrow))
}
