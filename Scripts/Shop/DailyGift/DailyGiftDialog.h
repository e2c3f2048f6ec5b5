// The calendar of daily gifts.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class DailyGiftDialog : public Singleton<DailyGiftDialog, Dialog>
{
};
}
