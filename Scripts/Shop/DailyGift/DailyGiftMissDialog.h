// The consolation for missed days.
#pragma once

#include "Scripts/Shop/DailyGift/DailyGiftConfig.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class DailyGiftMissDialog : public Singleton<DailyGiftMissDialog, Dialog>
{
public:
    using Dialog::Show;
    void Show(const DailyGiftMissConfig*) { Show(); }
};
}
