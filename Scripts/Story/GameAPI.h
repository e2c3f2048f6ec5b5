// The lobby's story host. Its Instance is empty in every other scene.
#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Story/Script/ScriptActionType.h"

namespace Lanternfold
{
class GameAPI : public Singleton<GameAPI>
{
public:
    // Tells the running script that an action has finished.
    void ActionCompleted(ScriptActionType, const std::vector<std::string>&) {}
};
}
