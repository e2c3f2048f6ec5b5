// The running sale.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class SaleDialog : public Singleton<SaleDialog, Dialog>
{
};
}
