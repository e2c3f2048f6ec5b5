/*
 * Shows a list of texts one after another. ShowCurrent opens the text at _Current, a tap or the
 * timer calls Next, and the closing animation leads back to ShowCurrent until the list runs out
 * and the story is told.
 */
#include "Scripts/Story/Screens/FullscreenTextDialog.h"

#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void FullscreenTextDialog::Show(const std::vector<std::string>& parameters)
{
    Dialog::Show();
    _Messages = parameters;
    // Entry 0 is the window's name. With a name and two keys, 1 and 2 are shown and 3 ends it; a
    // name alone ends it at once.
    _Current = 1;
    ShowCurrent();
    if (BlackDialog::Instance->IsVisible())
        BlackDialog::FadeIn();
}

void FullscreenTextDialog::ShowCurrent()
{
    if (_Current >= _Messages.size())
    {
        Hide();
        return GameAPI::Instance->WindowCompleted(WindowType::FullscreenText);
    }
    const std::string& key = _Messages[_Current];
    Caption->SetText(EpisodeLocalization::HasFullscreen(key) ? EpisodeLocalization::GetFulscreeen(key)
                                                             : Localization::Get(key));
    _Timer = 0;
    PlayOpening(Anim);
}

void FullscreenTextDialog::OnFrame()
{
    // The wait starts only after the opening animation, so each text gets its full WaitTime.
    if (Anim->IsPlaying() || IsClosing())
        return;
    _Timer += Time::Delta();
    if (_Timer >= WaitTime)
        Next();
}

void FullscreenTextDialog::OnNext()
{
    Sound::Play(SoundName::Click);
    Next();
}

void FullscreenTextDialog::Next()
{
    // Without this a second tap during the closing animation would skip a text.
    if (IsClosing())
        return;
    ++_Current;
    PlayClosing(Anim, {this, &FullscreenTextDialog::ShowCurrent});
}
}
