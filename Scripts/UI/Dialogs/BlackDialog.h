// The fade to and from black. Input is blocked from Show until the caller's Hide, which belongs in the handler:
//
//     leaving:   Show(false, h), and in h: Hide(false), which keeps the screen black, and the scene change
//     arriving:  Show(true, h), and in h: Hide(true)
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"
#include "Scripts/UI/Dialogs/InputHold.h"

namespace Lanternfold
{
class BlackDialog : public Singleton<BlackDialog, Dialog>
{
public:
    // Forward goes from clear to black.
    Ref<SimpleAnimationComponent> Anim;

    using Dialog::Hide;
    using Dialog::Show;
    // `appear` fades from black to clear. A second fade in the running direction replaces the handler; one in the
    // other direction runs the waiting handler first.
    void Show(bool appear, Action handler);
    void Hide(bool appear);

    // Show with the matching Hide done before `then` is called.
    static void FadeIn(Action then = {});
    static void FadeOut(Action then);

protected:
    void OnCreated() override;
    void OnFrame() override { _Updated = true; }
    void OnDisabled() override { _Fading = false; }

private:
    void FadeAndHide(bool appear, Action then);
    Routine Fade();
    void FadeEndedHandler();

    Ref<InputHold> _Hold;
    RoutineHandle _Fade;
    Action _Handler;
    bool _Fading = false;
    bool _Appear = false;
    bool _Updated = false;
};
}
