#include "Scripts/App/CleanupLoader.h"

#include "Engine/Core/RunReset.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Services/Account/ProfileManager.h"
#include "Scripts/Services/Ads/AdsManager.h"
#include "Scripts/Services/Leaderboard/WebLeaderboardManager.h"
#include "Scripts/UI/Dialogs/LoaderDialog.h"

namespace Lanternfold
{
namespace
{
struct SceneChange
{
    std::string Target;
    bool SaveLoadProfile = false;
    bool Lobby = false;
    bool ShowAds = false;
};

constexpr float CleanupDelay = 0.1f;

SceneChange Change;
const RunReset ResetChange([] {
    Change = {};
    CleanupLoader::UseCleanupScene = CleanupLoader::AsyncLoad = true;
    CleanupLoader::CleanupResources = false;
});
}

void CleanupLoader::LoadScene(std::string sceneName, bool saveLoadProfile, bool lobby, bool showAds)
{
    Change = {std::move(sceneName), saveLoadProfile, lobby, showAds};
    if (UseCleanupScene)
        SceneManager::Load(SceneName::CleanupLoader);
    else
        LoadNextScene();
}

void CleanupLoader::LoadLobby(bool saveLoadProfile, bool showAds)
{
    LoadScene(SceneName::Lobby, saveLoadProfile, true, showAds);
}

void CleanupLoader::OnStarted()
{
    StartRoutine(Begin());
}

// Of two requests in one frame, the first one's scene is replaced before it has had a frame, and must do nothing.
Routine CleanupLoader::Begin()
{
    co_await NextFrame();
    if (Change.SaveLoadProfile)
        ProfileManager::Instance->SaveOrLoadProfile(false, false, {this, &CleanupLoader::SynchronizedHandler});
    else
        SynchronizedHandler(false);
}

void CleanupLoader::SynchronizedHandler(bool loadProfile)
{
    // The player chose the cloud copy, whose loading takes over the scene change.
    if (loadProfile)
        return;
    if (Change.Lobby)
        WebLeaderboardManager::Instance->Cleanup();
    if (Globals::AllowAds && Change.Lobby && Change.ShowAds && !GameOptions::DoubleAdCoins)
        AdsManager::Instance->ShowInterstitial({this, &CleanupLoader::Leave});
    else
        Leave();
}

void CleanupLoader::Leave()
{
    if (Change.Lobby)
        LoaderDialog::Instance->Show();
    if (CleanupResources)
        StartRoutine(RestAndLoad());
    else
        LoadNextScene();
}

// There is nothing to unload by hand: the old scene's pictures went with it.
Routine CleanupLoader::RestAndLoad()
{
    co_await Seconds(CleanupDelay);
    LoadNextScene();
}

void CleanupLoader::LoadNextScene()
{
    if (AsyncLoad)
        SceneManager::LoadAsync(Change.Target);
    else
        SceneManager::Load(Change.Target);
}
}
