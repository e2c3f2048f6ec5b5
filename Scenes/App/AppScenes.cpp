/*
 * Gives SceneManager a builder for each of six scene names. Boot creates the game data, the title
 * picture, the lasting systems and the services. Loader shows the same title picture on a stage
 * and adds the privacy policy. The other four share one template: a black panel and a single
 * script.
 */
#include "Scenes/App/AppScenes.h"

#include "Engine/Scene/SceneManager.h"
#include "Scenes/Data/DataScenes.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Services/Services.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/GameLoader.h"
#include "Scripts/App/Loader.h"
#include "Scripts/App/PersistAcrossScenes.h"
#include "Scripts/App/Reset.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Services/Account/PrivacyPolicy.h"
#include "Scripts/UI/Audio/Music.h"

namespace Lanternfold
{
namespace
{
// Used by both Boot and Loader, so a change here shows in both scenes.
void BuildTitleScreen(Node parent)
{
    Kit::Backdrop(parent, Kit::Art{"Backdrops/loading"});
    const auto title = Kit::Column(parent, 0).Size(680, 170).At(Anchor::Center, {-130, 110});
    Kit::Glow(title, 700, Kit::Colors::Lamp.WithAlpha(0.22f));
    Kit::Text(title, "Lanternfold", Kit::Display).FontSize(104).Height(140);
    Kit::Divider(title);
    // The spinner shares the title's x of -130, which keeps it centred below the title; move them
    // together.
    Kit::Spinner(parent, 56).At(Anchor::Center, {-130, -320});
}

// What lives for the whole run.
void BuildBoot(Node root)
{
    BuildGameData(root);
    BuildTitleScreen(root);

    const Node systems = root->AddChild("Systems");
    // The three components sit on one node, so Loader and Music last exactly as long as Systems
    // does.
    systems->Add<PersistAcrossScenes>();
    systems->Add<Loader>();
    const auto music = systems->Add<Music>();
    music->BackgroundAudioClips = {"Audio/Music/Playlist_1", "Audio/Music/Playlist_2", "Audio/Music/Playlist_3"};
    music->MainMenuClip = "Audio/Music/Menu";
    BuildServices(root);
}

void BuildLoader(Node root)
{
    BuildTitleScreen(Kit::BuildStage(root).Screens);
    root->Add<PrivacyPolicy>();
}

// A black scene that exists to run one script.
template <class Script>
void BuildPassage(Node root)
{
    Kit::Panel(Kit::BuildStage(root).Screens, Color::Black);
    root->Add<Script>();
}
}

void RegisterAppScenes()
{
    SceneManager::Register(SceneName::Boot, BuildBoot);
    SceneManager::Register(SceneName::Loader, BuildLoader);
    SceneManager::Register(SceneName::CleanupLoader, BuildPassage<CleanupLoader>);
    SceneManager::Register(SceneName::GameLoader, BuildPassage<GameLoader>);
    SceneManager::Register(SceneName::Reset, BuildPassage<Reset>);
    SceneManager::Register(SceneName::ResetEpisode, BuildPassage<ResetEpisode>);
}
}
