// Says how the pig bank is filled, to a player who taps it before it is full.
#pragma once

#include "Scripts/Shop/Products/ButtonTooltip.h"

namespace Lanternfold
{
class UIPigBankPanel : public ButtonTooltip
{
public:
    using ButtonTooltip::Show;
    void Show(Vec2 worldPosition);
};
}
