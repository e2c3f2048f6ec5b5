// Introduces the pig bank, which begins to collect once the player has agreed.
#pragma once

#include "Scripts/UI/Dialogs/DialogAnimated.h"

namespace Lanternfold
{
class Label;

class PigBankDialog : public Singleton<PigBankDialog, DialogAnimated>
{
public:
    Ref<Label> Description;

    void Show() override;
    void CloseDialog() override;
    void OnClick();
};
}
