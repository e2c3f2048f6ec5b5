// The daily challenge's window.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class DailyChallengeDialog : public Singleton<DailyChallengeDialog, Dialog>
{
};
}
