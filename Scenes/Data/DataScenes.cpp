/*
 * Builds the lasting data object and the scenes that hold an episode's script and texts. Episodes
 * are not registered one by one: a resolver matches the requested name against DataBase at lookup.
 * It can therefore be added before DataBase exists.
 */
#include "Scenes/Data/DataScenes.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Episodes/EpisodeLoader.h"
#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Data/HelperManager.h"
#include "Scripts/Story/Episodes/EpisodeScripts.h"

namespace Lanternfold
{
namespace
{
void BuildEpisodeContent(Node root, const std::string& episodeID)
{
    const Node story = root->AddChild(episodeID);
    const auto registry = story->Add<EpisodeScriptConfig>(episodeID);
    registry->Script = AddEpisodeScript(story, episodeID);
    root->AddChild(episodeID + " texts")->Add<EpisodeLocalization>(episodeID);
}

// Null means that the name is no episode scene. The first test also guards the dereference after
// it, and the tutorial is refused even if it is listed.
SceneBuilder ResolveEpisode(const std::string& name)
{
    if (!DataBase::Instance || name == Globals::TutorialEpisodeID || !FindByID(DataBase::Instance->Episodes, name))
        return nullptr;
    // The name is captured by value, because the builder can run after the reference has ended.
    return [name](Node root) { BuildEpisodeContent(root, name); };
}
}

void BuildGameData(Node parent)
{
    const Node data = parent->AddChild("GameData");
    data->Add<DataBase>();
    data->Add<HelperManager>();
    SceneManager::Persist(data);
}

void RegisterDataScenes()
{
    SceneManager::AddResolver(ResolveEpisode);
    SceneManager::Register(SceneName::EpisodeLoader, [](Node root) { root->Add<EpisodeLoader>(); });
}
}
