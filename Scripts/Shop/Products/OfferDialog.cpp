/*
 * Lets repeated requests to close end in a single closing, and can close a window after a delay
 * during which it holds input.
 */
#include "Scripts/Shop/Products/OfferDialog.h"

#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void OfferDialog::OnCreated()
{
    DialogAnimated::OnCreated();
    _Hold = Owner()->Add<InputHold>();
}

void OfferDialog::Close()
{
    if (IsVisible() && !IsClosing())
        DialogAnimated::Close();
}

void OfferDialog::OnClose()
{
    Sound::Play(SoundName::Click);
    Close();
}

Ref<UIAward> OfferDialog::SpawnAward(Node from)
{
    return UIAward::Create(UIAwardTemplate, from->WorldRect().Center(), Owner()->Parent());
}

void OfferDialog::CloseAfter(float seconds)
{
    // A hidden window starts no routine, and so takes no hold on input.
    if (IsVisible())
        StartRoutine(CloseLater(seconds));
}

Routine OfferDialog::CloseLater(float seconds)
{
    _Hold->Take();
    co_await Seconds(seconds);
    _Hold->Release();
    Close();
}
}
