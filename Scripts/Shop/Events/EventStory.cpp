/*
 * Carries an event from phase to phase by opening a window and going on when that window hides.
 * Resume chooses the window from the saved phase, and each conversation's ending opens the next
 * window. What has to outlast a window is the phase in the profile, so it is written before the
 * window that belongs to it opens. The steps between, such as the walks, are left to the event's
 * map, which Resume opens for six of the phases.
 */
#include "Scripts/Shop/Events/EventStory.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Episodes/DefaultEpisodeConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/MostWanted/MostWantedDialog.h"
#include "Scripts/Shop/Events/EventConfig.h"
#include "Scripts/Shop/Events/EventMapDialog.h"
#include "Scripts/Shop/Events/EventTaskDialog.h"
#include "Scripts/Story/Conversation/MessageDialog.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Task/TaskDialog.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"

namespace Lanternfold
{
namespace
{
EventData& Data()
{
    // Throws when the profile has no event record, so callers check IsOn first or already run
    // inside an event.
    return Profile::Data().EventData.value();
}

// A window whose content is missing hides at once, and so its step is skipped.
void WhenHidden(Ref<Dialog> window, Action then)
{
    const Ref<EventMapDialog> listener = EventMapDialog::Instance;
    window->HidedEvent.Add(listener, [=] {
        // The subscription goes before the continuation runs, because that may wait on the same
        // window. ShowInitial leads to ShowAbout and both use MessageDialog: removed later, the
        // new wait would be lost, and never removed, the first would fire again.
        window->HidedEvent.RemoveAllOf(&*listener);
        then();
    });
}

void Converse(const std::string& id, Action then)
{
    // Waiting has to start first, or a conversation that hides inside ShowEvent would go unheard.
    WhenHidden(MessageDialog::Instance, std::move(then));
    MessageDialog::Instance->ShowEvent(id);
}
}

bool EventStory::IsOn()
{
    return Profile::EventData() && Data().Phase != EventPhase::Completed;
}

void EventStory::Resume()
{
    using enum EventPhase;
    // Without an event on, this counts as Completed and the record is not read.
    switch (IsOn() ? Data().Phase : Completed)
    {
    case Initial:
        return ShowInitial();
    case About:
        return ShowAbout();
    case BuyMinigame:
    case MoveToMinigame:
    case BuyFinal:
    case MoveToFinal:
    case FinalAward:
    case Final:
        return EventMapDialog::Instance->Show();
    case AboutMinigame:
        return ShowAboutMinigame();
    case MinigameTask:
        return ShowMinigameTask();
    case AboutFinal:
        return ShowAboutFinal();
    case FinalPopup:
        return ShowFinalPopup();
    case MostWanted:
        return ShowMostWanted();
    // Joining happens over the lobby's map: the event's marker opens the entry window there
    // itself.
    case Buy:
    case Completed:
        return EpisodeMapDialog::Instance->Show();
    }
}

void EventStory::ShowInitial()
{
    // The phase stays Initial until the conversation hides, so one broken off starts again.
    Converse(Data().GetEventConfig().InitialDialogID, ShowAbout);
}

void EventStory::ShowAbout()
{
    Data().Phase = EventPhase::About;
    Converse(Data().GetEventConfig().AboutDialogID, [] {
        Data().Phase = EventPhase::Buy;
        ShowEventTask();
        EpisodeMapDialog::Instance->Show();
    });
}

void EventStory::ShowEventTask()
{
    EventTaskDialog::Instance->Show(Data().GetEventConfig().TaskConfig, EventTaskCallback);
}

void EventStory::EventTaskCallback(bool joined)
{
    // Declining leaves the phase at Buy, and the marker can offer the entry again.
    if (!joined)
        return;
    // Set before the fade ends, since Resume reads it and so opens the event's map.
    Data().Phase = EventPhase::BuyMinigame;
    BlackDialog::FadeOut([] {
        EpisodeMapDialog::Instance->Hide();
        EventTaskDialog::Instance->Hide();
        Resume();
    });
}

void EventStory::ShowAboutMinigame()
{
    if (Data().Phase != EventPhase::AboutMinigame)
    {
        Log::Error("Wrong phase {0}", Data().Phase);
        return EpisodeMapDialog::Instance->Show();
    }
    Converse(Data().GetMinigameConfig().DialogID, [] {
        Data().Phase = EventPhase::MinigameTask;
        ShowMinigameTask();
    });
}

void EventStory::ShowMinigameTask()
{
    WhenHidden(TaskDialog::Instance, LoadMinigame);
    TaskDialog::Instance->Show(DefaultEpisodeConfig::Instance->GetEventTaskConfig(Data().GetMinigameConfig().TaskID),
                               LocalizationType::Event);
}

void EventStory::LoadMinigame()
{
    GameOptions::PlayLocationType = PlayLocationType::Event;
    const std::string& scene = Data().GetMinigameConfig().Id;
    SceneManager::Load(scene);
    // A scene that does not exist would leave the player on a black screen, so the lobby's map
    // takes its place.
    if (!SceneManager::Exists(scene))
        EpisodeMapDialog::Instance->Show();
}

void EventStory::ShowAboutFinal()
{
    Converse(Data().GetEventConfig().FinalDialogID, [] {
        Data().Phase = EventPhase::Final;
        EventMapDialog::Instance->Show();
    });
}

void EventStory::ShowFinalPopup()
{
    if (const Ref<Dialog> popup = GameAPI::Instance->ShowEventPopup(Data().GetEventConfig().PopupID))
        WhenHidden(popup, ShowMostWanted);
    else
        ShowMostWanted();
}

void EventStory::ShowMostWanted()
{
    // Resume leads here again from MostWanted until the phase below is written; from then on IsOn
    // is false.
    Profile::MostWantedData().Add(Data().GetEventConfig().MostWantedID);
    Data().Phase = EventPhase::Completed;
    Profile::SaveAtEndOfFrame();
    CustomAnalytics::Log(CustomAnalytics::EventComplete, CustomAnalytics::Level, ToText(Profile::Level()));
    MostWantedDialog::ShowLast = true;
    SceneManager::Load(SceneName::MostWanted);
}
}
