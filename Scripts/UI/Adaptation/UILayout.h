// Adapts an element, once, to the screen's family: wide (16:9 and wider) or normal. Options left at zero do nothing.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UILayout : public Component
{
public:
    static constexpr float WideScale = 1.365f;

    // WideScale on wide screens, 1 on normal ones.
    bool Scale = false;
    // On normal screens, plays the first clip without "ws" in its name and then leaves size and offset alone.
    bool Animation = false;
    // Height and type size on normal screens.
    float SizeY = 0;
    float FontSize = 0;
    // Spans the whole width of the screen at the family's scale.
    bool RightLeftAlign = false;
    std::optional<float> CustomWideScreenScale;
    std::optional<float> CustomNormalScreenScale;
    float NormalScreenOffsetX = 0;

protected:
    void OnCreated() override;

private:
    bool ChooseNormalClip();
};
}
