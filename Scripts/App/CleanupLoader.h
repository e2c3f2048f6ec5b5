// The short stop between two scenes at which the progress is synchronized with the cloud and an interstitial may be
// shown. One change at a time: a second request before the stop is reached replaces the first.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class CleanupLoader : public Component
{
public:
    // Switches for chasing a fault in a scene change; the game leaves them alone.
    static inline bool UseCleanupScene = true;   // off: straight to the target, with no cloud and no interstitial
    static inline bool CleanupResources = false; // on: a short rest between the old scene's release and the next load
    static inline bool AsyncLoad = true;

    // An interstitial is shown only on the way to the lobby.
    static void LoadScene(std::string sceneName, bool saveLoadProfile, bool lobby, bool showAds);
    static void LoadLobby(bool saveLoadProfile, bool showAds);

protected:
    void OnStarted() override;

private:
    Routine Begin();
    void SynchronizedHandler(bool loadProfile);
    void Leave();
    Routine RestAndLoad();
    static void LoadNextScene();
};
}
