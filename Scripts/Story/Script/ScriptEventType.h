// What the story can be waiting for.
#pragma once

#include "Engine/Serialization/Fields.h"

namespace Lanternfold
{
enum class ScriptEventType
{
    None,
    ClueFound,
    ResearchCompleted
};
BOOST_DESCRIBE_ENUM(ScriptEventType, None, ClueFound, ResearchCompleted)
}
