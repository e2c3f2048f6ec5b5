// Keeps its object, and all below it, for the rest of the run.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneManager.h"

namespace Lanternfold
{
class PersistAcrossScenes : public Component
{
protected:
    void OnCreated() override { SceneManager::Persist(Owner()); }
};
}
