// The time until the next VIP case.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class UIVipPanel : public Singleton<UIVipPanel, Dialog>
{
public:
    using Dialog::Show;
    void Show(Vec2) { Show(); }
    void UpdateTimer() {}
};
}
