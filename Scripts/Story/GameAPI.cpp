/*
 * Connects the story script with the lobby's screens. On start it hands the script what the
 * profile has kept, and from then on it executes at most one record a frame. A record opens its
 * window through ShowWindow, and the window's report returns to the script through
 * ActionCompleted. _StoryMoved and _Leaving decide when the map may fill an empty screen. Plays
 * and minigames start through coroutines that wait one frame before they change the scene.
 */
#include "Scripts/Story/GameAPI.h"

#include "Engine/Media/VideoPlayer.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Episodes/DefaultEpisodeConfig.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/HogRules.h"
#include "Scripts/Shop/Energy/LowEnergyDialog.h"
#include "Scripts/Shop/Events/EventMapDialog.h"
#include "Scripts/Shop/Miner/MinerOfferDialog.h"
#include "Scripts/Story/Conversation/MessageDialog.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Popups/PopupDesc.h"
#include "Scripts/Story/Research/ResearchDialog.h"
#include "Scripts/Story/Screens/EpisodeSplashDialog.h"
#include "Scripts/Story/Screens/FullscreenTextDialog.h"
#include "Scripts/Story/Screens/VideoDialog.h"
#include "Scripts/Story/Task/TaskDialog.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/UI/Audio/Music.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Dialogs/UIManager.h"
#include "Scripts/UI/Rewards/UIAward.h"

namespace Lanternfold
{
namespace
{
// A research that is not running, or that the episode does not know, can never be collected: the story goes on.
void SkipLostResearch(ScriptAPI& script)
{
    if (script.LastEvent() != ScriptEventType::ResearchCompleted)
        return;
    ResearchData& research = Profile::ActiveEpisode().ResearchData;
    // Both must hold for a real wait: a research is under way, and the episode's config knows its
    // id.
    if (research.State != ResearchState::None && EpisodeScriptConfig::Instance->GetResearch(research.ID))
        return;
    Log::Error("No research to wait for at record {0}", Profile::ActiveEpisode().Record);
    // Cleared before the event goes out, so that whatever the event sets off finds no research
    // running.
    research.State = ResearchState::None;
    script.HandleEvent(ScriptEventType::ResearchCompleted);
}
}

void GameAPI::OnCreated()
{
    Input::MultiTouch = HogRules::UseZoom;
}

void GameAPI::OnStarted()
{
    _Script.Run();
    // A clue that the profile marks as found is passed on here, as the lobby starts, once Run has
    // got the script going.
    if (const EpisodeData& episode = Profile::ActiveEpisode(); episode.ClueState == ClueState::Found)
    {
        // A missing id is only logged. The event is still raised, or the story would stay at this
        // clue.
        if (episode.ClueID.empty())
            Log::Error("Found not existed clue");
        _Script.HandleEvent(ScriptEventType::ClueFound);
    }
    SkipLostResearch(_Script);

    // The event map goes first, and the miner offer then has to wait for another start.
    // TryShowMiner is asked only when the story is at rest, as it opens a message itself. If it
    // does, the map is left to HidedMinerHandler.
    if (Profile::EventData() && Profile::EventData()->MinigameCompleted)
        EventMapDialog::Instance->Show();
    else if (IsStoryAtRest() && !TryShowMiner())
        EpisodeMapDialog::Instance->Show();
}

void GameAPI::OnFrame()
{
    if (_Script.CanExecute())
    {
        // Remembers that records have run, so that the branch below checks the screen once they
        // stop.
        _StoryMoved = true;
        _Script.Execute();
        SkipLostResearch(_Script);
    }
    // Whoever holds the input may be about to open something; only after that can the screen be called empty.
    else if (_StoryMoved && IsStoryAtRest() && !UIManager::Blocked())
    {
        // Dropped even if a window is up, so the map is brought up at most once for each stretch
        // of story and does not return each time the player closes something.
        _StoryMoved = false;
        if (!IsWindowUp() && !_Leaving && !SceneManager::IsLoadPending())
            EpisodeMapDialog::Instance->Show();
    }
}

bool GameAPI::IsStoryAtRest() const
{
    return _Script.WaitingEvent() || Profile::ActiveEpisode().Completed();
}

bool GameAPI::IsWindowUp() const
{
    // The top bar and the tutorial's host are no screens of their own.
    for (const auto& [type, name] : EnumEntries<WindowType>)
        if (type < WindowType::Tutorial && Dialogs[std::size_t(type)] && Dialogs[std::size_t(type)]->IsVisible())
            return true;
    // The event map has no WindowType and so no entry in Dialogs; it has to be asked separately.
    return EventMapDialog::Instance->IsVisible();
}

bool GameAPI::TryShowMiner()
{
    // Needs an offer not yet shown and a high enough level: with PlayerLevelOffer at 5, level 4
    // gets false and level 5 gets the message.
    if (Profile::Data().MinerData.State != MinerState::NotShown ||
        Profile::Level() < DataBase::MetagameConfig().MinerConfig.PlayerLevelOffer)
        return false;
    MessageDialog::Instance->HidedEvent.Add(this, &GameAPI::HidedMinerHandler);
    MessageDialog::Instance->Show(DefaultEpisodeConfig::Instance->GetTutorialMessageConfig("Miner"));
    return true;
}

void GameAPI::HidedMinerHandler()
{
    // The story's own messages use the same dialog. Left in place, this handler would start the
    // sale again whenever one of them closed.
    MessageDialog::Instance->HidedEvent.Remove(this, &GameAPI::HidedMinerHandler);
    Profile::Data().MinerData.StartSale();
    MinerOfferDialog::Instance->Show();
    EpisodeMapDialog::Instance->Show();
}

void GameAPI::ActionCompleted(ScriptActionType actionType, const Parameters& parameters)
{
    _Script.ActionCompleted(actionType, parameters);
}

void GameAPI::WindowCompleted(WindowType windowType)
{
    // Reports the bare window name, such as "Popup". Videos do not come this way: they report the
    // full parameters of their record.
    ActionCompleted(ScriptActionType::ShowWindow, {EnumName(windowType)});
}

void GameAPI::RaiseEvent(ScriptEventType eventType, const Parameters& parameters)
{
    _Script.HandleEvent(eventType, parameters);
}

void GameAPI::ShowWindow(WindowType windowType, const Parameters& parameters)
{
    // A message box leaves the other windows on; every other type clears the screen first.
    if (windowType != WindowType::MessageBox)
        ClearScreenFor(windowType);

    switch (windowType)
    {
    case WindowType::EpisodeSplash:
        return EpisodeSplashDialog::Instance->Show(parameters);
    case WindowType::Message:
        return MessageDialog::Instance->Show(parameters);
    case WindowType::EpisodeMap:
        return EpisodeMapDialog::Instance->Show(parameters);
    case WindowType::Research:
        return ResearchDialog::Instance->Show(parameters);
    case WindowType::FullscreenText:
        return FullscreenTextDialog::Instance->Show(parameters);
    case WindowType::Task:
        return TaskDialog::Instance->Show(parameters);
    case WindowType::Popup:
        return ShowPopup(parameters);
    case WindowType::Video:
        // PlayVideo is a coroutine and outlives this call, which is why it takes its parameters by
        // value.
        return void(StartRoutine(PlayVideo(parameters)));
    case WindowType::Tutorial:
        return TutorialDialog::Instance->Show(parameters);
    case WindowType::MessageBox:
        return MessageBoxDialog::Instance->Show(parameters);
    case WindowType::Top:
        // Reported as completed straight away, since no window will open that could report later.
        Log::Error("Not a story window: {0}", windowType);
        [[fallthrough]];
    case WindowType::Count:
        return WindowCompleted(windowType);
    }
}

// Switched off rather than hidden, so that nobody takes it for the player closing a window.
void GameAPI::ClearScreenFor(WindowType windowType)
{
    for (std::size_t index = 0; index < Dialogs.size(); ++index)
    {
        const auto type = WindowType(index);
        // The top bar survives only the opening of the map or of itself: a task switches it off,
        // the map leaves it as it is.
        const bool stays = type == windowType || (type == WindowType::Top && windowType == WindowType::EpisodeMap);
        if (Dialogs[index] && !stays)
            Dialogs[index]->Owner()->SetActive(false);
    }
}

void GameAPI::ShowPopup(const Parameters& parameters)
{
    Globals::Log(Format("ShowPopup <{0}>", parameters.at(1)));
    // An opened popup has to report for itself. Only a missing one is reported here, so that the
    // story does not wait for it.
    if (!OpenPopup(EpisodeScriptConfig::Instance->GetPopup(parameters[1])))
        WindowCompleted(WindowType::Popup);
}

Ref<Dialog> GameAPI::ShowEventPopup(const std::string& id)
{
    // Unlike ShowPopup, this reports nothing to the story, because no record is waiting for an
    // event popup.
    return OpenPopup(DefaultEpisodeConfig::Instance->GetEventPopup(id));
}

Ref<Dialog> GameAPI::OpenPopup(const PopupConfig* config)
{
    if (!config)
        return nullptr;
    return Instantiate([&](Node parent) { return PopupTemplate(parent, *config); }, Popups)->Show();
}

Routine GameAPI::PlayVideo(Parameters parameters)
{
    // Reports before the music or the player is touched, so there is nothing to undo.
    if (Globals::NoVideo)
    {
        ActionCompleted(ScriptActionType::ShowWindow, parameters);
        co_return;
    }

    // Kept in a member because VideoEndReached, as an event handler, receives no arguments but has
    // to report these.
    _VideoParameters = std::move(parameters);
    Music::Instance->Pause(true);
    Video->Owner()->SetActive(true);
    Video->Prepare(Format("Video/{0}.mp4", _VideoParameters.at(1)));
    // Without the test for failure, a broken film would leave the story waiting here with the
    // music paused.
    co_await Until([this] { return Video->IsPrepared() || Video->HasFailed(); });
    if (Video->HasFailed())
    {
        // The player has logged why. The story goes on without the film.
        VideoEndReached();
        co_return;
    }

    Video->EndedEvent.Add(this, &GameAPI::VideoEndReached);
    Video->Play();
    VideoDialog::Instance->Show();
}

void GameAPI::StopVideo()
{
    // A request to stop is ignored until the film is prepared.
    if (Video->IsPrepared())
        VideoEndReached();
}

void GameAPI::VideoEndReached()
{
    VideoDialog::Instance->Hide();
    // Taken off before Stop, so that an end raised by stopping could not be reported twice. After
    // a failed load the handler was never added.
    Video->EndedEvent.Remove(this, &GameAPI::VideoEndReached);
    Music::Instance->Pause(false);
    Video->Stop();
    Video->Owner()->SetActive(false);
    // Comes last, so the music is back and the player is off before the script hears of it.
    ActionCompleted(ScriptActionType::ShowWindow, _VideoParameters);
}

void GameAPI::TryLoadHog(PlayLocationType playLocationType)
{
    const LocationData* location = Profile::Location();
    // Energy equal to the cost is enough: at a cost of 20, 20 starts the play and 19 brings up the
    // dialog and the map.
    if (location && Profile::Energy() >= location->GetPlayCost())
        return LoadHog(true, playLocationType);
    if (location)
        LowEnergyDialog::Instance->Show(PlayLocationType::Lobby);
    EpisodeMapDialog::Instance->Show();
}

void GameAPI::LoadHog(bool withCost, PlayLocationType playLocationType)
{
    if (!Profile::Location())
        return EpisodeMapDialog::Instance->Show();
    // Does not check the balance; TryLoadHog has done so before it passes true.
    if (withCost)
        Profile::ChangeEnergy(-Profile::Location()->GetPlayCost(), "");
    // Saved after the charge, so that the saved profile already holds the reduced energy.
    Profile::Save(false);
    HogRules::Initialize();
    StartRoutine(LeaveForHog(playLocationType));
}

void GameAPI::LoadMinigame()
{
    // The id comes from the save, which must not get to name just any scene.
    const MinigameConfig* minigame = EpisodeScriptConfig::Instance->GetMinigames(Profile::ActiveEpisode().MinigameID);
    if (!minigame)
        return EpisodeMapDialog::Instance->Show();
    GameOptions::PlayLocationType = PlayLocationType::Scenario;
    StartRoutine(LeaveForMinigame(minigame->ID));
}

// Both leave a frame late: in that frame the story takes the record that waits for the clue, and saves.
Routine GameAPI::LeaveForHog(PlayLocationType playLocationType)
{
    // Keeps OnFrame from opening the map during the frame of delay.
    _Leaving = true;
    co_await NextFrame();
    // Set for a play without charge as well, since withCost is not passed on to here.
    GameOptions::EnergyPlayCost = Profile::Location()->GetPlayCost();
    GameOptions::PlayLocationType = playLocationType;
    GameOptions::HintsForAdOffers = DataBase::MetagameConfig().HintsForAdOffers;
    CleanupLoader::LoadScene(SceneName::GameLoader, false, false, false);
}

Routine GameAPI::LeaveForMinigame(std::string scene)
{
    _Leaving = true;
    co_await NextFrame();
    SceneManager::Load(std::move(scene));
}

Ref<UIAward> GameAPI::SpawnAward(Vec2 worldPosition, Node parent)
{
    const Ref<UIAward> award = Instantiate(UIAwardTemplate, parent);
    // Otherwise a layout on the parent could move the award away from the position set next.
    award->Owner()->IgnoresLayout = true;
    award->Owner()->SetWorldPosition(worldPosition);
    return award;
}
}
