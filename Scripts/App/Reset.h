// The two scenes behind the settings' reset buttons. Each does its work and goes back to the lobby.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
// Starts the whole game over.
class Reset : public Component
{
protected:
    void OnStarted() override;
};

// Starts the active episode over.
class ResetEpisode : public Component
{
protected:
    void OnStarted() override;
};
}
