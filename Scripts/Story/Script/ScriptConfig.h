// An episode's story, as a flat list of records. The save holds a position in the list, so its order never changes.
#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Story/Script/ScriptActionType.h"
#include "Scripts/Story/Script/ScriptEventType.h"

namespace Lanternfold
{
enum class ScriptType
{
    ScriptAction,
    ScriptEvent
};
BOOST_DESCRIBE_ENUM(ScriptType, ScriptAction, ScriptEvent)

// One step of a story: something to do, or something to wait for.
struct ScriptRecordConfig
{
    ScriptType Type = ScriptType::ScriptAction;
    ScriptEventType ScriptEvent = ScriptEventType::None;
    std::vector<std::string> EventParams;
    ScriptActionType ScriptAction = ScriptActionType::None;
    std::vector<std::string> ActionParams;
};

class ScriptConfig : public Component
{
public:
    std::vector<ScriptRecordConfig> Records;

    // An episode's script runs this first and then appends its records.
    virtual void Initialize() { Records.clear(); }
};
}
