// The list of achievements.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class AchievementsDialog : public Singleton<AchievementsDialog, Dialog>
{
};
}
