// "Ready?": shows the play behind it and starts it on a tap anywhere.
#pragma once

#include "Engine/UI/Button.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class StartDialog : public Singleton<StartDialog, Dialog>
{
public:
    Node Button;
    // Forward takes the window away.
    Ref<SimpleAnimationComponent> Anim;

    void Show() override;
    void OnPlay();

protected:
    void OnStarted() override { Show(); }
};
}
