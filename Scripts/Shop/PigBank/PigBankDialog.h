// The pig bank's window.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class PigBankDialog : public Singleton<PigBankDialog, Dialog>
{
};
}
