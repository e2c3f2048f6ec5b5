// What the pig bank says while it fills.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class UIPigBankPanel : public Singleton<UIPigBankPanel, Dialog>
{
};
}
