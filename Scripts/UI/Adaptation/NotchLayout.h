// Keeps a stretched strip clear of a phone's notch on screens wider than 16:9, or widens it back out to the edges.
#pragma once

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Component.h"
#include "Scripts/App/Globals.h"

#include <cmath>

namespace Lanternfold
{
class NotchLayout : public Component
{
public:
    bool Increase = false;

protected:
    void OnCreated() override
    {
        const float beyondWide = Globals::ScreenAspect - Globals::WideAspectRatio;
        if (beyondWide <= 0)
            return;
        const float inset = std::floor(beyondWide * 0.25f * Screen::CanvasHeight / 2) * (Increase ? -1.0f : 1.0f);
        Owner()->SetOffsets({inset, 0}, {-inset, 0});
    }
};
}
