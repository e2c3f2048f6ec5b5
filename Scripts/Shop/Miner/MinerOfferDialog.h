// The miner's offer.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class MinerOfferDialog : public Singleton<MinerOfferDialog, Dialog>
{
};
}
