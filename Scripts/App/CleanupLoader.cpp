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

SceneChange Change;
const RunReset ResetChange([] { Change = {}; });
}

void CleanupLoader::LoadScene(std::string sceneName, bool saveLoadProfile, bool lobby, bool showAds)
{
    Change = {std::move(sceneName), saveLoadProfile, lobby, showAds};
    SceneManager::Load(SceneName::CleanupLoader);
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
        AdsManager::Instance->ShowInterstitial({this, &CleanupLoader::LoadNextScene});
    else
        LoadNextScene();
}

void CleanupLoader::LoadNextScene()
{
    if (Change.Lobby)
        LoaderDialog::Instance->Show();
    SceneManager::LoadAsync(Change.Target);
}
}
