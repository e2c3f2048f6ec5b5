// Adapts an element, once, to the screen's family: wide (16:9 and wider) or normal. Options left at zero do nothing.
//
// Our canvas is always 768 units high, so an element already looks the same size on every screen: nothing of ours
// needs the family scale, and a window given it would stand 1.365 times taller and run under the top bar. It is here
// for elements that are drawn for the narrow family and must grow with a wide one.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UILayout : public Component
{
public:
    static constexpr float WideScale = 1.365f;
    // The family scale of a wide screen; the interface is flat, so it has no depth to scale.
    static inline const Vec2 WideScreenScale{WideScale, WideScale};

    // WideScreenScale on wide screens, 1 on normal ones.
    bool Scale = false;
    // On normal screens, plays the first clip without "ws" in its name and then leaves size and offset alone.
    bool Animation = false;
    // Height and type size on normal screens.
    float SizeY = 0;
    float FontSize = 0;
    // Spans the whole width of the screen, also at the wide family's scale.
    bool RightLeftAlign = false;
    // A scale of the element's own for one family, in place of the family's.
    bool CustomWideScreenScale = false;
    float CustomWideScreenScaleValue = 1;
    bool CustomNormalScreenScale = false;
    float CustomNormalScreenScaleValue = 1;
    float NormalScreenOffsetX = 0;

protected:
    void OnCreated() override;

private:
    bool ChooseNormalClip();
};
}
