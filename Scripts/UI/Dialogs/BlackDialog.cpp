/*
 * Runs one fade at a time as a routine and hands its end to the stored handler.
 */
#include "Scripts/UI/Dialogs/BlackDialog.h"

namespace Lanternfold
{
void BlackDialog::OnCreated()
{
    Dialog::OnCreated();
    _Hold = Owner()->Add<InputHold>();
    Dialog::Hide();
}

void BlackDialog::Show(bool appear, Action handler)
{
    // The waiting handler must run before the next line overwrites it.
    if (_Fading && _Appear != appear)
        FadeEndedHandler();
    _Handler = std::move(handler);
    if (_Fading && _Appear == appear)
        return;

    // Activation comes first because Take does nothing on an inactive object.
    Dialog::Show();
    _Hold->Take();
    _Fading = true;
    _Appear = appear;
    _Fade.Stop();
    _Fade = StartRoutine(Fade());
}

void BlackDialog::Hide(bool appear)
{
    _Hold->Release();
    if (_Appear == appear)
        _Handler = nullptr;
    if (appear)
        Dialog::Hide();
}

void BlackDialog::FadeIn(Action then)
{
    Instance->FadeAndHide(true, std::move(then));
}

void BlackDialog::FadeOut(Action then)
{
    Instance->FadeAndHide(false, std::move(then));
}

void BlackDialog::FadeAndHide(bool appear, Action then)
{
    Show(appear, [this, appear, then] {
        Hide(appear);
        then();
    });
}

Routine BlackDialog::Fade()
{
    if (_Appear)
        Anim->JumpToEnd();
    else
        Anim->JumpToStart();
    // A new scene's first frames are long ones and would swallow the fade.
    if (!_Updated)
        co_await Frames(5);

    if (_Appear)
        Anim->PlayBackward();
    else
        Anim->PlayForward();
    co_await Until([this] { return !Anim->IsPlaying(); });
    // Cleared before the handler runs: a Show inside it calls Stop on this handle, which must no
    // longer mean the routine still running here.
    _Fade = {};
    FadeEndedHandler();
}

void BlackDialog::FadeEndedHandler()
{
    _Fading = false;
    // Emptied before the call, so the handler can store its successor.
    std::exchange(_Handler, nullptr)();
}
}
