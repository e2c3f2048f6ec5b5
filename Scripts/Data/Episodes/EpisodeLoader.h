// Moves the player on to the next episode, once its badges are paid: makes it the active one, loads its story and opens
// the lobby.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class EpisodeLoader : public Component
{
private:
    void OnStarted() override;
    void EpisodeLoadedHandler();
};
}
