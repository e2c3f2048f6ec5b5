/*
 * Runs the countdown, the payment and the ways out of a minigame scene. OnStarted takes time and
 * price from the episode, the event or fixed standalone values, with IsPartOfGame guarding the
 * story data. OnFrame counts down unless Pause() holds. A solved puzzle, a paid skip and a free
 * skip meet in Win, which acts once, records the step and starts the routine that fades out to the
 * lobby. _Pause is shared by the opening fade, the shop and the pause window, and is cleared when
 * each of them ends.
 */
#include "Scripts/Minigames/MinigameDialog.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Minigames/Minigame.h"
#include "Scripts/Play/HogRules.h"
#include "Scripts/Play/Windows/PauseDialog.h"
#include "Scripts/UI/Adaptation/UIBackImage.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
namespace
{
constexpr float StandaloneTime = 300;
constexpr int StandaloneSkipCost = 20;
constexpr float SkipWaitTime = 0.5f;

std::string ActiveSceneName()
{
    return SceneManager::OpenScenes().front();
}
}

void MinigameDialog::OnCreated()
{
    Dialog::OnCreated();
    Input::MultiTouch = false;
    Localize();
}

void MinigameDialog::OnDestroyed()
{
    // The scene ran with multi-touch off; play outside it gets back what HogRules asks for.
    Input::MultiTouch = HogRules::UseZoom;
}

void MinigameDialog::Localize()
{
    PriceCaption->SetText(Localization::Get(StringName::MinigamePrice));
    CompleteCaption->SetText(Localization::Get(StringName::MinigameSkip));
}

void MinigameDialog::OnStarted()
{
    CompleteButton->Owner()->SetActive(false);
    Minigame::Instance->CompletedEvent.Add(this, &MinigameDialog::HandleCompletedEvent);

    // The standalone case comes first, because the two setups read profile and event data without
    // checking it.
    if (!IsPartOfGame())
        _Timer = StandaloneTime;
    else if (IsEvent())
        SetupEvent();
    else
        SetupEpisode();
    PriceValue->SetText(Format("x{0}", SkipCost()));
    Timer->SetText(Utils::TimeToStringMS(_Timer));

    // _Pause starts out true, so the countdown stands still until this fade has ended.
    BlackDialog::FadeIn({this, [this] { _Pause = false; }});
}

void MinigameDialog::SetupEpisode()
{
    const EpisodeData& episode = Profile::ActiveEpisode();
    CustomAnalytics::Log(CustomAnalytics::MinigameStarted, episode.ID, episode.MinigameID);
    _Timer = DataBase::MetagameConfig().MinigameTime;
    Description->SetText(EpisodeLocalization::GetMinigame(episode.MinigameID));

    // Without a picture of its own the puzzle stays on the scene's backdrop.
    const MinigameConfig* config = EpisodeScriptConfig::Instance->GetMinigames(episode.MinigameID);
    if (Back && config && Sprite::Exists(config->Back))
        Back->Setup(config->Back);
}

void MinigameDialog::SetupEvent()
{
    _Timer = Profile::EventData()->GetEventConfig().MinigameTime;
    Description->SetText(Localization::GetEvent(LocalizationID));
}

// An event scene needs running event data, an episode scene needs a minigame set in the active
// episode. Once CompleteEpisodeStep has cleared MinigameID, this turns false for an episode.
bool MinigameDialog::IsPartOfGame() const
{
    if (!DataBase::Instance || !Profile::Exists())
        return false;
    return IsEvent() ? Profile::EventData() != nullptr : !Profile::ActiveEpisode().MinigameID.empty();
}

int MinigameDialog::SkipCost() const
{
    if (!IsPartOfGame())
        return StandaloneSkipCost;
    return IsEvent() ? Profile::EventData()->GetEventConfig().MinigameSkipCost
                     : DataBase::MetagameConfig().MinigameSkipCost;
}

void MinigameDialog::OnFrame()
{
    Dialog::OnFrame();
    if (Pause() || _Timer <= 0)
        return;

    // Clamped so that the test for exactly zero can succeed: with 0.01 s left and a frame of 0.016
    // s, the timer becomes 0 and not -0.006.
    _Timer = std::max(0.0f, _Timer - Time::Delta());
    Timer->SetText(Utils::TimeToStringMS(_Timer));
    if (_Timer == 0)
    {
        TimerPanel->SetActive(false);
        PayButton->Owner()->SetActive(false);
        CompleteButton->Owner()->SetActive(true);
    }
}

void MinigameDialog::OnPay()
{
    Sound::Play(SoundName::Click);
    if (!IsPartOfGame())
        return Win(false);

    const std::string id = IsEvent() ? ActiveSceneName() : Profile::ActiveEpisode().MinigameID;
    if (Profile::Diamonds() >= SkipCost())
    {
        Profile::ChangeDiamonds(-SkipCost(), CustomAnalytics::Minigame, id);
        if (IsEvent())
            CustomAnalytics::Log(CustomAnalytics::EventMinigameSkip, id, ToText(Profile::EventData()->MinigameIndex));
        return Win(false);
    }

    if (!IsEvent())
    {
        CustomAnalytics::Log(CustomAnalytics::GemsShopOpened, CustomAnalytics::Reason, CustomAnalytics::NotEnough);
        CustomAnalytics::Log(CustomAnalytics::NotEnoughGemsView, CustomAnalytics::Minigame, id);
    }
    // The shop only pauses the countdown; after buying, the player has to press the button again
    // to skip.
    OpenShop();
}

void MinigameDialog::OpenShop()
{
    TopDialog::Instance->Show();
    TopDialog::Instance->ShowPanel(TopDialog::PanelType::Shop, false, true);
    TopDialog::Instance->HidedEvent.Set(this, &MinigameDialog::TopPanelHidedHandler);
    _Pause = true;
}

void MinigameDialog::TopPanelHidedHandler()
{
    TopDialog::Instance->HidedEvent.Clear();
    _Pause = false;
}

void MinigameDialog::OnComplete()
{
    Sound::Play(SoundName::Click);
    Win(false);
}

void MinigameDialog::HandleCompletedEvent()
{
    // A piece may still settle while the restart fades out; that board is already given up.
    if (!_Restarting)
        Win(true);
}

void MinigameDialog::Win(bool wait)
{
    // A skip and a solved board can both arrive, for instance when a piece settles after the skip
    // was pressed; the first sets _Won and later calls change nothing.
    if (std::exchange(_Won, true))
        return;

    UIManager::Block();
    TimerPanel->SetActive(false);
    PayButton->Owner()->SetActive(false);
    CompleteButton->Owner()->SetActive(false);
    if (!Profile::Exists())
        return;

    // Recorded before the wait, so the result does not depend on LeaveAfter running to its end.
    if (IsPartOfGame())
        IsEvent() ? Profile::EventData()->CompleteMinigame() : CompleteEpisodeStep();
    Sound::Play(SoundName::ResearchComplete);
    // A solved board stays up for WaitTime, 2.5 s unless the scene sets another; after a skip it
    // is 0.5 s.
    StartRoutine(LeaveAfter(wait ? WaitTime : SkipWaitTime));
}

void MinigameDialog::CompleteEpisodeStep()
{
    EpisodeData& episode = Profile::ActiveEpisode();
    // A copy, because MinigameID is cleared below and the analytics entry still needs it.
    const std::string id = episode.MinigameID;
    if (episode.ClueID == Globals::MinigameClue)
    {
        episode.ClueState = ClueState::Found;
        episode.MinigameID.clear();
    }
    else
        Log::Error("Wrong clue for minigame {0}", episode.ClueID);

    Profile::AchievementsData().Give(AchievementType::CompleteMinigame, 1);
    CustomAnalytics::Log(CustomAnalytics::MinigameResolved, episode.ID, id);
}

Routine MinigameDialog::LeaveAfter(float seconds)
{
    co_await Seconds(seconds);
    Leave();
}

void MinigameDialog::Leave()
{
    BlackDialog::FadeOut([] { CleanupLoader::LoadLobby(true, false); });
}

void MinigameDialog::OnRestart()
{
    Sound::Play(SoundName::Click);
    _Restarting = true;
    // Loading the scene again builds the puzzle and this dialog anew, so the countdown starts over
    // too.
    BlackDialog::FadeOut([] { SceneManager::Load(ActiveSceneName()); });
}

bool MinigameDialog::HasOnTopWindows()
{
    return (TopDialog::Instance && TopDialog::Instance->IsVisible()) ||
           (PauseDialog::Instance && PauseDialog::Instance->IsVisible());
}

// Leaves without recording anything in the episode or the event. While the shop or the pause
// window is up, the call does nothing.
void MinigameDialog::CloseDialog()
{
    if (HasOnTopWindows())
        return;
    Sound::Play(SoundName::Click);
    if (!Profile::Exists())
        return;

    if (!IsEvent())
        CustomAnalytics::Log(CustomAnalytics::MinigameClosed, Profile::ActiveEpisode().ID,
                             Profile::ActiveEpisode().MinigameID);
    Leave();
}

// Also called when the application is paused. The guard leaves a running fade, an open shop or a
// won board alone, and keeps ClosedHandler from being added twice.
void MinigameDialog::OnPause()
{
    if (Pause() || !PauseDialog::Instance || PauseDialog::Instance->IsVisible())
        return;
    Sound::Play(SoundName::Click);
    _Pause = true;
    PauseDialog::Instance->ClosedEvent.Add(this, &MinigameDialog::ClosedHandler);
    PauseDialog::Instance->Show();
}

void MinigameDialog::ClosedHandler()
{
    PauseDialog::Instance->ClosedEvent.Remove(this, &MinigameDialog::ClosedHandler);
    _Pause = false;
}
}
