/*
 * Keeps the sound and music switches in step with the profile, and closes in two steps: one event
 * at the press, the other after the closing animation.
 */
#include "Scripts/Play/Windows/PauseDialog.h"

#include "Scripts/App/CleanupLoader.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"

namespace Lanternfold
{
void PauseDialog::Show()
{
    Dialog::Show();
    PlayOpening(Anim);
    // Without a profile there are no settings to read, and the switches stay as they are.
    if (!Profile::Exists())
        return;
    SoundToggle->SetChecked(Profile::Sound());
    MusicToggle->SetChecked(Profile::Music());
}

void PauseDialog::OnResume()
{
    Sound::Play(SoundName::Click);
    BeforeClosedEvent.Raise();
    PlayClosing(Anim, {this, &PauseDialog::ClosedHandler});
}

void PauseDialog::OnQuit()
{
    Sound::Play(SoundName::Click);
    BlackDialog::FadeOut([] { CleanupLoader::LoadLobby(false, true); });
}

void PauseDialog::OnSound()
{
    Sound::Play(SoundName::Click);
    Profile::SetSound(!Profile::Sound());
    // Read back from the profile, so the switch shows what is stored.
    SoundToggle->SetChecked(Profile::Sound());
}

void PauseDialog::OnMusic()
{
    Sound::Play(SoundName::Click);
    Profile::SetMusic(!Profile::Music());
    MusicToggle->SetChecked(Profile::Music());
}

void PauseDialog::ClosedHandler()
{
    Hide();
    ClosedEvent.Raise();
}
}
