// The short stop between two scenes at which the progress is synchronized with the cloud and an interstitial may be
// shown. One change at a time: a second request before the stop is reached replaces the first.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class CleanupLoader : public Component
{
public:
    // An interstitial is shown only on the way to the lobby.
    static void LoadScene(std::string sceneName, bool saveLoadProfile, bool lobby, bool showAds);
    static void LoadLobby(bool saveLoadProfile, bool showAds);

protected:
    void OnStarted() override;

private:
    Routine Begin();
    void SynchronizedHandler(bool loadProfile);
    void LoadNextScene();
};
}
