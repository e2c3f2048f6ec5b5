/*
 * Shows the map marker while the challenge data allows it, and opens the challenge window on a
 * click, after telling any tutorial that listens.
 */
#include "Scripts/Shop/DailyChallenge/UIDailyChallengeButton.h"

#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeDialog.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void UIDailyChallengeButton::Setup()
{
    Owner()->SetActive(Profile::DailyChallengeData().IsButtonAvailable());
}

void UIDailyChallengeButton::OnClick()
{
    Sound::Play(SoundName::Click);
    OnTutorialClickEvent.Raise();
    DailyChallengeDialog::Instance->Show();
}
}
