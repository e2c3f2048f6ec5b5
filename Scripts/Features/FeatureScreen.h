// A screen that is a scene of its own, such as the album. It shows itself as the scene starts, and closing it leads
// through black back to the map.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class FeatureScreen : public Dialog
{
public:
    void CloseDialog() override;

protected:
    void OnStarted() override { Show(); }
};
}
