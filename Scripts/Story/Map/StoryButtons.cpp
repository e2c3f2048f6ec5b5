/*
 * Uses the active episode's ClueID to show at most one of two buttons, and starts the matching
 * game behind a fade-out when that button is clicked.
 */
#include "Scripts/Story/Map/StoryButtons.h"

#include "Scripts/App/Globals.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Energy/LowEnergyDialog.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"

namespace Lanternfold
{
void UIClueButton::Show()
{
    const std::string& clue = Profile::ActiveEpisode().ClueID;
    Owner()->SetActive(!clue.empty() && clue != Globals::MinigameClue);
}

void UIClueButton::OnClick()
{
    Sound::Play(SoundName::Click);
    const ClueConfig* clue = EpisodeScriptConfig::Instance->GetClue(Profile::ActiveEpisode().ClueID);
    // A clue id without a config, or a clue whose location the profile lacks, ends the click with
    // only its sound.
    const LocationData* location = clue ? Profile::GetLocation(clue->EpisodeID, clue->LocationID) : nullptr;
    if (!location)
        return;
    // Energy is only compared with the cost here; this method does not deduct it.
    if (Profile::Energy() < location->GetPlayCost())
        return LowEnergyDialog::Instance->Show(PlayLocationType::Lobby);
    Profile::SelectLocation(clue->EpisodeID, clue->LocationID, true, -1);
    BlackDialog::FadeOut([] { GameAPI::Instance->LoadHog(true, PlayLocationType::Scenario); });
}

void UIMinigameButton::Show()
{
    Owner()->SetActive(Profile::ActiveEpisode().ClueID == Globals::MinigameClue);
}

void UIMinigameButton::OnClick()
{
    Sound::Play(SoundName::Click);
    BlackDialog::FadeOut([] { GameAPI::Instance->LoadMinigame(); });
}
}
