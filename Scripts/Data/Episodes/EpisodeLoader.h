// Moves the player on to the next episode: takes its price, makes it the active one, loads its story and opens
// the lobby.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class EpisodeLoader : public Component
{
public:
    // `pay` runs in the step that makes the episode active, so that quitting before it costs the player nothing.
    static void Load(Action pay);

private:
    void OnStarted() override;
    void EpisodeLoadedHandler();
};
}
