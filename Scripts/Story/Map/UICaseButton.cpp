/*
 * Shows the button when the next episode is open or lacks only badges or clues, and passes its
 * clicks on to EpisodeMessageBox::ShowGate.
 */
#include "Scripts/Story/Map/UICaseButton.h"

#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Story/Map/EpisodeMessageBox.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void UICaseButton::Show()
{
    using enum EpisodeState;
    // Must come before the state is read, since unlocking may change it.
    Profile::UnlockEpisode(false);
    const EpisodeData* next = Profile::GetNextEpisode();
    // With no next episode, Locked hides the button.
    const EpisodeState state = next ? next->EpisodeState : Locked;
    if (!TutorialMode)
        Arrow->SetActive(state == Opened);
    Owner()->SetActive(state == OpenedRequireBadges || state == OpenedRequireJackClues || state == Opened);
}

void UICaseButton::OnClick()
{
    Sound::Play(SoundName::Click);
    TutorialClickEvent.Raise();
    EpisodeMessageBox::ShowGate();
}
}
