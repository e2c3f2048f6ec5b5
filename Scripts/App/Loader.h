// Starts the game: the profile and the services, the storage permission, the loading screen, the active episode's
// content and at last the lobby. Its object outlives the first scene.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class Loader : public Component
{
public:
    static constexpr const char* AndroidPermission = "android.permission.READ_EXTERNAL_STORAGE";

    // Everything else that starts in the first scene needs the profile.
    Loader() { StartOrder = -1000; }

    // The end of start-up, and of the loading of a cloud copy.
    static void EpisodeLoadedHandler();
    static void LoadLobbyOrJack();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine Load();
    Routine ObtainPermission();

    bool _AlertOpen = false;
};
}
