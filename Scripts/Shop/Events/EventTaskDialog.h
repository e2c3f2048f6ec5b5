// The window that leads into an event.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class EventTaskDialog : public Singleton<EventTaskDialog, Dialog>
{
};
}
