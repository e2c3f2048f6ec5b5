// The busy indicator. It covers the screen, and no dialog hears the back key while it is up.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class LoaderDialog : public Singleton<LoaderDialog, Dialog>
{
protected:
    void OnCreated() override
    {
        Dialog::OnCreated();
        Hide();
    }
};
}
