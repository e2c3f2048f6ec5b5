// A card that tells the player what to do next. Either picture may be empty.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>

namespace Lanternfold
{
struct TaskConfig
{
    std::string ID;
    std::string Picture;
    std::string Back;
};
BOOST_DESCRIBE_STRUCT(TaskConfig, (), (ID, Picture, Back))
}
