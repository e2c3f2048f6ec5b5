/*
 * Puts the play scene together and tells SceneManager how to find it and the locations. BuildPlay
 * first makes LocationAPI with its cameras, then the stage, then the windows on the stage's
 * layers. The scene is registered under a fixed name, while locations are found by a resolver.
 */
#include "Scenes/Play/PlayScenes.h"

#include "Engine/Media/Audio.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Play/Effects.h"
#include "Scenes/Play/Location.h"
#include "Scenes/Play/Modes.h"
#include "Scenes/Play/Pause.h"
#include "Scenes/Play/Result.h"
#include "Scenes/Play/Windows.h"
#include "Scenes/Shop/Daily.h"
#include "Scenes/Story/Tutorial.h"
#include "Scenes/UI/TopBar.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Picture/HogScene.h"

namespace Lanternfold
{
namespace
{
// Each camera is given one layer, so two pictures can be loaded at once without showing in each
// other's view.
Ref<Camera> BuildCamera(Node parent, std::string name, int layer)
{
    const auto camera = parent->AddChild(std::move(name))->Add<Camera>();
    camera->OrthographicSize = Screen::CanvasHeight;
    camera->Layer = layer;
    return camera;
}

void BuildPlay(Node root)
{
    const auto api = root->AddChild("LocationAPI")->Add<LocationAPI>();
    // Both cameras must be set before BuildPlayModes, which hands them on to the controllers.
    api->CameraWorld = BuildCamera(api->Owner(), "CameraWorld", HogScene::LayerWorld);
    api->CameraWorld2 = BuildCamera(api->Owner(), "CameraWorld2", HogScene::LayerWorld2);
    api->AudioTimer = api->Owner()->Add<AudioSource>("Audio/Effects/Timer");
    SetPlayEffects(api);

    const Kit::Stage stage = Kit::BuildStage(root);
    BuildPlayModes(stage.Screens, api);
    BuildStart(stage.Windows);
    BuildLockOut(stage.Windows);
    BuildTimeOut(stage.Windows);
    BuildFinds(stage.Windows);
    BuildResult(stage.Windows);
    BuildChallengeResult(stage.Windows);
    BuildPause(stage.Windows);
    BuildTopBar(stage);
    BuildPlayTutorial(stage.Tutorial);
}
}

void RegisterPlayScenes()
{
    SceneManager::Register(SceneName::Hog, BuildPlay);
    // Locations need no entry of their own: the resolver gets a name and returns a builder for it,
    // or an empty one.
    SceneManager::AddResolver(ResolveLocation);
}
}
