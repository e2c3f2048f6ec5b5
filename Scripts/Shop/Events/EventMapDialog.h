// The map of a running event.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class EventMapDialog : public Singleton<EventMapDialog, Dialog>
{
};
}
