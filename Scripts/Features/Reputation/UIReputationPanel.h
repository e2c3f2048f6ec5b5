// What the reputation bar says when it is tapped.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class UIReputationPanel : public Singleton<UIReputationPanel, Dialog>
{
public:
    using Dialog::Show;
    void Show(Vec2) { Show(); }
};
}
