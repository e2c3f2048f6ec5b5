// A window that opens by playing its clip forward and closes by playing it backward, with input blocked meanwhile.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class DialogAnimated : public Dialog
{
public:
    Ref<SimpleAnimationComponent> Anim;

    void Show() override
    {
        Dialog::Show();
        PlayOpening(Anim, {this, &DialogAnimated::ForwardEndedHandler});
    }

    virtual void Close() { PlayClosing(Anim, {this, &DialogAnimated::BackwardEndedHandler}); }

protected:
    // Input is free again by the time either of these runs.
    virtual void ForwardEndedHandler() {}
    virtual void BackwardEndedHandler() { Dialog::Hide(); }
};
}
