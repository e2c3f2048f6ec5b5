// A probe to hang on an object while debugging: it says, as loudly as the log can, when the object is made and started.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class CharactersTest : public Component
{
protected:
    void OnCreated() override { Log::Error("AWAKE"); }
    void OnStarted() override { Log::Error("START"); }
};
}
