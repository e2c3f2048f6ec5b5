// The VIP offer.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class VipSubscriptionDialog : public Singleton<VipSubscriptionDialog, Dialog>
{
};
}
