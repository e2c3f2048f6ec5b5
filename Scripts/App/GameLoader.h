// The scene through which a play starts: it opens the play scene and, on top of it, the selected location.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class GameLoader : public Component
{
public:
    static void LoadLocation();

protected:
    void OnStarted() override { LoadLocation(); }
};
}
