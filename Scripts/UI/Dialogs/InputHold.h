// At most one input block, which is given back when its object is deactivated or destroyed: whatever interrupts the
// holder, the player is not left with a dead screen.
#pragma once

#include "Scripts/UI/Dialogs/UIManager.h"

namespace Lanternfold
{
class InputHold : public Component
{
public:
    // Neither does anything when repeated.
    void Take();
    void Release();

protected:
    void OnDisabled() override { Release(); }

private:
    Ref<UIManager> _Blocked;
};
}
