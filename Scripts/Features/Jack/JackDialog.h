// The case file of the serial criminal.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class JackDialog : public Singleton<JackDialog, Dialog>
{
};
}
