/*
 * Shows and hides a dialog by its object's activity, and leaves clips and input blocking to a
 * Transition that is added on first use.
 */
#include "Scripts/UI/Dialogs/Dialog.h"

#include "Scripts/UI/Dialogs/LoaderDialog.h"
#include "Scripts/UI/Dialogs/Transition.h"

namespace Lanternfold
{
void Dialog::OnCreated()
{
    Owner()->SetLocalPosition({0, 0});
}

void Dialog::Show()
{
    // This must precede the activation: the end of a closing usually deactivates the object and
    // would hide the dialog just shown.
    FinishClosing();
    _WasShown = true;
    Owner()->SetLocalPosition({0, 0});
    Owner()->SetActive(true);
}

void Dialog::Hide()
{
    Owner()->SetActive(false);
}

bool Dialog::IsClosing() const
{
    return _Transition && _Transition->Running() == Transition::Direction::Backward;
}

void Dialog::FinishClosing()
{
    if (IsClosing())
        _Transition->Finish();
}

void Dialog::PlayOpening(Ref<SimpleAnimationComponent> anim, Action ended)
{
    _Transition = Owner()->GetOrAdd<Transition>();
    _Transition->Play(anim, Transition::Direction::Forward, std::move(ended));
}

void Dialog::PlayClosing(Ref<SimpleAnimationComponent> anim, Action ended)
{
    _Transition = Owner()->GetOrAdd<Transition>();
    _Transition->Play(anim, Transition::Direction::Backward, std::move(ended));
}

void Dialog::HideAndNotify()
{
    Dialog::Hide();
    HidedEvent.Raise();
}

void Dialog::OnFrame()
{
    const bool busy = LoaderDialog::Instance && LoaderDialog::Instance->IsVisible();
    if (Input::BackPressed() && !UIManager::Blocked() && !TutorialMode && !busy)
        CloseDialog();
}

StartHidden::StartHidden(Ref<Dialog> dialog) : _Dialog(dialog)
{
    // Deeper dialogs start first: nothing inside a hidden one would start at all.
    constexpr int BeforeAllScreens = -100;
    StartOrder = BeforeAllScreens;
    // The owner counts as a level too: a root object's pair gets -102 here and -103 for its
    // dialog, a child's pair -104 and -105.
    for (Node above = dialog->Owner(); above; above = above->Parent())
        StartOrder -= 2;
    dialog->StartOrder = StartOrder - 1;
}

void StartHidden::OnStarted()
{
    // A dialog that was shown before this step stays up.
    if (_Dialog && !_Dialog->_WasShown)
        Owner()->SetActive(false);
}
}
