// The VIP's daily case.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class VipDetectiveCaseDialog : public Singleton<VipDetectiveCaseDialog, Dialog>
{
};
}
