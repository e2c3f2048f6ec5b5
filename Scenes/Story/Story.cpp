/*
 * Puts the lobby's story together. The research window goes on the windows layer; the rest hangs
 * under one node on the popups layer, which carries GameAPI. That host then receives the builder
 * functions for popups and awards, the video player and the table of windows. The table is filled
 * last because it reads each window's Instance.
 */
#include "Scenes/Story/Story.h"

#include "Engine/Media/VideoPlayer.h"
#include "Scenes/Story/StoryPieces.h"
#include "Scripts/Story/Conversation/MessageDialog.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Research/ResearchDialog.h"
#include "Scripts/Story/Screens/EpisodeSplashDialog.h"
#include "Scripts/Story/Screens/FullscreenTextDialog.h"
#include "Scripts/Story/Screens/VideoDialog.h"
#include "Scripts/Story/Task/TaskDialog.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"

namespace Lanternfold
{
namespace
{
// Makes two siblings, a hidden black screen with the player on it and an overlay with the skip
// button. Only the player is returned; the overlay is picked up through VideoDialog::Instance.
Ref<VideoPlayer> BuildVideo(Node parent)
{
    const auto screen = Kit::Panel(parent, Color::Black).Named("Video").Hidden();
    screen->RaycastTarget = true;
    const auto player = screen.With<VideoPlayer>();

    const auto dialog = Kit::Overlay<VideoDialog>(parent);
    dialog->Button = SkipButton(dialog).OnClick(dialog, &VideoDialog::OnSkip);
    return player;
}
}

void BuildStory(const Kit::Stage& stage)
{
    // Behind the offers and the top bar, whose shop it may send the player to.
    BuildResearch(stage.Windows);
    // Instance stands for the window that BuildResearch has just made, so this can't come before
    // it.
    ResearchDialog::Instance->Owner()->SendToBack();

    const auto story = Kit::Box(stage.Popups, "Story");
    story->SendToBack();
    const auto host = story.With<GameAPI>();
    BuildConversation(story);
    BuildTask(story);
    BuildEpisodeSplash(story);
    BuildFullscreenText(story);
    host->Popups = Kit::Box(story, "StoryPopups");
    host->PopupTemplate = BuildPopup;
    host->Video = BuildVideo(story);
    host->UIAwardTemplate = Kit::Award;

    // By WindowType. The message box is left out: it stays up over whatever the story shows next.
    host->Dialogs = {EpisodeSplashDialog::Instance,
                     MessageDialog::Instance,
                     EpisodeMapDialog::Instance,
                     ResearchDialog::Instance,
                     FullscreenTextDialog::Instance,
                     TaskDialog::Instance,
                     nullptr,
                     VideoDialog::Instance,
                     TutorialDialog::Instance,
                     TopDialog::Instance};
}
}
