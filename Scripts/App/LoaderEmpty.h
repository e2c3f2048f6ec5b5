// For a scene with nothing of its own to do: it moves straight on to the loading screen.
#pragma once

#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/SceneName.h"

namespace Lanternfold
{
class LoaderEmpty : public Component
{
protected:
    void OnStarted() override { SceneManager::Load(SceneName::Loader); }
};
}
