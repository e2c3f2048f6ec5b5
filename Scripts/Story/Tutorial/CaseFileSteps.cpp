/*
 * Leads the player from a task card through the map into the file on Jack. The spotlight steps
 * lock the screen they point into, and several wait for that screen's events to learn that the
 * player has followed. Where the player must first act and then close the screen, one hook sets
 * the next.
 */
#include "Scripts/Story/Tutorial/CaseFileSteps.h"

#include "Scripts/Data/Episodes/DefaultEpisodeConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/Jack/JackDialog.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Task/TaskDialog.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"

namespace Lanternfold
{
void Tutorial_9::Show()
{
    Owner()->SetActive(true);
    // Hooked before the card is shown, because a task that is not found closes it inside Show(),
    // and the conversation must still follow.
    Hook(TaskDialog::Instance->HidedEvent, [this] { Converse("TalkToKate", {this, &TutorialBase::Hide}); });
    TaskDialog::Instance->Show(DefaultEpisodeConfig::Instance->GetTutorialTaskConfig("TalkToKateTask"),
                               LocalizationType::Tutorial);
}

void Tutorial_10::Show()
{
    const Ref<EpisodeMapDialog> map = EpisodeMapDialog::Instance;
    PointAt("t_11", Around(map->JackButtonCenterRT));
    map->Show();
    Lock(map);
    // The first event does not end the step; it only sets a second hook, and the step is counted
    // once the map has closed.
    Hook(map->TutorialMetagameEvent, [this, map] { Hook(map->HidedEvent, [this] { Hide(); }); });
}

void Tutorial_11::Show()
{
    Lock(JackDialog::Instance);
    Explain("t_12", Around(JackDialog::Instance->CluePanels.front()->Owner()));
}

void Tutorial_12::Show()
{
    // The research is saved before this step is, so a player who quit between the two has nothing left to examine.
    if (Profile::JackData().ResearchedClues > 0)
    {
        // Hide() comes first: it records this step and clears the running one, so that the request
        // for JackSuspects is not turned away as busy.
        Hide();
        return TutorialDialog::Instance->Show(TutorialName::JackSuspects);
    }
    const Ref<JackDialog> file = JackDialog::Instance;
    Lock(file);
    PointAt("t_13", Around(file->CluePanels.front()->Owner()), Around(file->CluePanels.front()->ResearchBtn));
    Hook(file->TutorialResearchEvent, [this, file] { Hook(file->HidedEvent, [this] { Hide(); }); });
}

void Tutorial_13::Show()
{
    Lock(JackDialog::Instance);
    PointAt("t_15", Around(JackDialog::Instance->Toggles[JackDialog::SuspectsPage]->Owner()));
    TapCatcher->SetActive(true);
}

void Tutorial_13::OnClick(const PointerEvent&)
{
    Leave();
    JackDialog::Instance->SetTabPage(JackDialog::SuspectsPage);
}

void Tutorial_14::Show()
{
    Lock(JackDialog::Instance);
    Explain("t_16", Around(JackDialog::Instance->CounterValue->Owner()));
}

void Tutorial_14::OnClick(const PointerEvent&)
{
    JackDialog::Instance->CounterValue->EndCount();
    Leave();
}
}
