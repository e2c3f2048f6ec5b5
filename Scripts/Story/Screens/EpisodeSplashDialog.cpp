/*
 * Plays the closing scene of an episode: picture and heading, a timed stamp, then a button that
 * fades to black and reports to the story.
 */
#include "Scripts/Story/Screens/EpisodeSplashDialog.h"

#include "Engine/Core/Strings.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Localization/LocalizationJournal.h"

namespace Lanternfold
{
void EpisodeSplashDialog::Show(const std::vector<std::string>&)
{
    Dialog::Show();
    // The same window serves every episode, so what the last showing switched on is hidden again.
    ContinueButton->SetActive(false);
    ClosedAnim->Owner()->SetActive(false);

    const std::string& episodeID = Profile::ActiveEpisode().ID;
    Back->Picture = Format("Art/Story/{0}/splash", episodeID);
    Caption->SetText(LocalizationJournal::GetHeading(episodeID));
    StartRoutine(Stamp());
    if (BlackDialog::Instance->IsVisible())
        BlackDialog::FadeIn();
}

// The stamp falls after 1 second and the button appears after 2, so the player can't leave before
// seeing it.
Routine EpisodeSplashDialog::Stamp()
{
    co_await Seconds(1);
    Sound::Play(SoundName::Stamp);
    ClosedAnim->Owner()->SetActive(true);
    ClosedAnim->Play();
    co_await Seconds(1);
    ContinueButton->SetActive(true);
}

void EpisodeSplashDialog::OnClose()
{
    BlackDialog::FadeOut({this, &EpisodeSplashDialog::Finish});
}

void EpisodeSplashDialog::Finish()
{
    // Hidden before the report, since the story may open its next window in answer to it.
    Hide();
    GameAPI::Instance->WindowCompleted(WindowType::EpisodeSplash);
}
}
