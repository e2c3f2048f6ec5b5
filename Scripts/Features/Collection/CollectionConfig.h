// One trading card of the album. Its id names its picture and its texts.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>

namespace Lanternfold
{
struct CollectionConfig
{
    std::string CardID;
};
BOOST_DESCRIBE_STRUCT(CollectionConfig, (), (CardID))
}
