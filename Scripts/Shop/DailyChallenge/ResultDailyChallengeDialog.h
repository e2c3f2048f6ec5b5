// The end of a daily-challenge run, shown over its fifth stage.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class ResultDailyChallengeDialog : public Singleton<ResultDailyChallengeDialog, Dialog>
{
};
}
