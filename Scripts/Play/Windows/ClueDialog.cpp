/*
 * Fills the window from the active episode's clue, and opens the results only when the closing has
 * ended.
 */
#include "Scripts/Play/Windows/ClueDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/Windows/ResultDialog.h"
#include "Scripts/Story/Script/ClueConfig.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void ClueDialog::Show()
{
    DialogAnimated::Show();
    if (!Profile::IsClueOnLocation())
        Log::Error("No clue on location");
    // A missing clue leaves the picture and text as they were; the player can still go on.
    if (const ClueConfig* clue = EpisodeScriptConfig::Instance->GetClue(Profile::ActiveEpisode().ClueID))
    {
        Photo->Picture = clue->Picture;
        Clue->SetText(EpisodeLocalization::GetClue(clue->ID));
    }
}

void ClueDialog::OnNext()
{
    Sound::Play(SoundName::Click);
    // Set on the button and not in Show, so a clue merely on display is not yet found.
    Profile::ActiveEpisode().ClueState = ClueState::Found;
    Close();
}

void ClueDialog::BackwardEndedHandler()
{
    DialogAnimated::BackwardEndedHandler();
    ResultDialog::Instance->Show();
}
}
