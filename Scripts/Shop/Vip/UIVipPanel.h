// Tells a VIP who taps the map's button too early when the next case comes.
#pragma once

#include "Scripts/Shop/Products/ButtonTooltip.h"

namespace Lanternfold
{
class UIVipPanel : public ButtonTooltip
{
public:
    using ButtonTooltip::Show;
    void Show(Vec2 worldPosition);
    void UpdateTimer();
};
}
