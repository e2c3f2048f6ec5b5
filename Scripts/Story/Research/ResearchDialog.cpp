/*
 * Ties one window to the active episode's research record. Show fills the window and subscribes to
 * that record, and from then on its updates refresh the timer and buttons. Diamonds end the wait
 * at once, while a video takes a fixed number of seconds off it. Collecting the result clears the
 * state and raises the event that releases the story. The map's button reads the same record, so a
 * change made here without an announcement has to be passed on to it by hand.
 */
#include "Scripts/Story/Research/ResearchDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Episodes/DefaultEpisodeConfig.h"
#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Ads/AdsManager.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Research/UIResearchButton.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
// Looked up on every call, so it follows the active episode. It is a reference, so writes go
// straight into the profile.
ResearchData& Research()
{
    return Profile::ActiveEpisode().ResearchData;
}

// The price depends on the time left at the moment of the call, so the label and the charge use
// the same formula.
int SpeedUpCost()
{
    return DataBase::MetagameConfig().GetSpeedUpCost(Research().SecondsRemaining);
}
}

void ResearchDialog::Show(const std::vector<std::string>&)
{
    Show();
    // Reported even when Show() returned early, so a research that can't be shown does not hold
    // the story at this record.
    GameAPI::Instance->WindowCompleted(WindowType::Research);
}

void ResearchDialog::Show()
{
    const ResearchConfig* research = EpisodeScriptConfig::Instance->GetResearch(Research().ID);
    if (!research || Research().State == ResearchState::None)
        return;

    Dialog::Show();
    // Removing first keeps a single subscription when the window is shown again while open, as a
    // tap on the map's button can do.
    Research().OnUpdatedEvent.RemoveAllOf(this);
    Research().OnUpdatedEvent.Add(this, &ResearchDialog::UpdatedHandler);
    AdCaption->SetText("-" + Utils::TimeToStringClever(DataBase::MetagameConfig().SkipTimeForVideoSeconds));
    Picture->Picture = research->Picture;
    ArrowParent->SetActive(research->Arrow);
    Message->SetText(EpisodeLocalization::GetResearch(research->ID));
    // Must come before UpdatedHandler: SetupButtons looks at the portrait to decide on the video
    // button.
    SetupLayout(*research);
    UpdatedHandler();
    PlayOpening(Anim);

    EpisodeMapDialog::Instance->Show();
    TopDialog::Instance->Show();
}

void ResearchDialog::OnDisabled()
{
    // The active episode may have changed since Show subscribed, so all episodes are cleared. The
    // profile itself may already be gone.
    if (Profile::Exists())
        for (EpisodeData& episode : Profile::Data().Episodes)
            episode.ResearchData.OnUpdatedEvent.RemoveAllOf(this);
}

void ResearchDialog::SetupLayout(const ResearchConfig& research)
{
    const bool hasPortrait = research.CharacterID != Globals::Player;
    // An unknown character gives null and so an empty picture, but the layout stays the wide one,
    // because hasPortrait goes by the ID alone.
    const auto* character = hasPortrait ? DefaultEpisodeConfig::Instance->GetCharacter(research.CharacterID) : nullptr;
    CharacterPicture->Picture = character ? Sprite(character->ResearchPicture) : Sprite();
    CharacterPicture->SetNativeSize();
    CharacterPicture->Owner()->SetActive(hasPortrait);

    // With the default fields, a portrait gives x 110, padding 240 and width 620; without one they
    // are 0, 30 and 420.
    TopPanel->Position.x = BottonPanel->Position.x = float(hasPortrait ? PanelX : 0);
    Group->Settings.Padding.Left = float(hasPortrait ? LeftFull : Left);
    WindowRT->SetWidth(float(hasPortrait ? WidthFull : Width));
    LayoutGroup::Force(WindowRT);
}

void ResearchDialog::SetupButtons()
{
    const bool running = Research().State == ResearchState::InProgress;
    for (const Node& part : {TimerPanel, SpeedUpButton, CloseButton})
        part->SetActive(running);
    // A video is offered only beside a portrait that has a picture, even where ads are allowed.
    AdButton->SetActive(running && Globals::AllowAds && DataBase::MetagameConfig().SkipTimeForVideo &&
                        CharacterPicture->Picture);
    CompleteButton->SetActive(!running);
}

void ResearchDialog::UpdateTimer()
{
    TimerCaption->SetText(Utils::TimeToStringClever(Research().SecondsRemaining));
    SpeedUp->SetText(Localization::Get(StringName::ResearchSpeedUp) + UIOptions::GemTagBig + ToText(SpeedUpCost()));
}

void ResearchDialog::UpdatedHandler()
{
    UpdateTimer();
    SetupButtons();
}

void ResearchDialog::OnSpeedUp()
{
    ResearchData& research = Research();
    // Taken before the seconds are set to zero below, as the price is worked out from them.
    const int cost = SpeedUpCost();
    // A balance equal to the cost is enough: with 10 diamonds and a cost of 10 the purchase goes
    // through and leaves 0.
    if (Profile::Diamonds() < cost)
    {
        CustomAnalytics::Log(CustomAnalytics::GemsShopOpened, CustomAnalytics::Reason, CustomAnalytics::NotEnough);
        CustomAnalytics::Log(CustomAnalytics::NotEnoughGemsView, CustomAnalytics::Research, research.ID);
        Sound::Play(SoundName::Click);
        return TopDialog::Instance->ShowPanel(TopDialog::PanelType::Shop);
    }

    Sound::Play(SoundName::AnyBuy);
    Profile::ChangeDiamonds(-cost, CustomAnalytics::Research, research.ID);
    Profile::AchievementsData().Give(AchievementType::SpeedUpResearch, 1);
    research.SecondsRemaining = 0;
    research.State = ResearchState::BeforeCompleted;
    // The state was written directly, not through the episode's update, so the map's button and
    // this window's buttons are refreshed by hand.
    EpisodeMapDialog::Instance->ResearchButton->Setup();
    SetupButtons();
}

void ResearchDialog::OnAd()
{
    Sound::Play(SoundName::Click);
    if (AdsManager::Instance->IsRewardedVideoReady())
        AdsManager::Instance->ShowRewardedVideo(AdsConfig::AdsPlacement::get_research,
                                                {this, &ResearchDialog::RewardHandler});
    else
        MessageBoxDialog::Instance->ShowNoVideo();
}

void ResearchDialog::RewardHandler()
{
    // The same setting that AdCaption shows, so the player gets what the button promised.
    const float seconds = DataBase::MetagameConfig().SkipTimeForVideoSeconds;
    Profile::ActiveEpisode().UpdateResearch(seconds);
    CustomAnalytics::Log(CustomAnalytics::VideoReward, CustomAnalytics::Skip, ToText(seconds));
}

void ResearchDialog::OnComplete()
{
    Sound::Play(SoundName::ResearchComplete);
    Anim->PlayBackward();
    // The state stays as it is until the fade calls Complete, so the story does not move on at the
    // tap itself.
    BlackDialog::FadeOut({this, &ResearchDialog::Complete});
}

void ResearchDialog::Complete()
{
    Hide();
    // Cleared before the event is raised: if the story went straight on to a new research,
    // clearing afterwards would wipe it out. The ID stays, and the log line below still reads it.
    Research().State = ResearchState::None;
    CustomAnalytics::Log(CustomAnalytics::ResearchCompleted, Profile::ActiveEpisode().ID, Research().ID);
    GameAPI::Instance->RaiseEvent(ScriptEventType::ResearchCompleted, {""});
}

void ResearchDialog::OnClose()
{
    // CloseDialog comes through here too. The button is active only while the research runs, so a
    // finished one can't be dismissed without collecting it.
    if (!CloseButton->IsActiveSelf())
        return;
    Sound::Play(SoundName::Click);
    Close();
}

void ResearchDialog::Close()
{
    PlayClosing(Anim, {this, &ResearchDialog::HideAndNotify});
}
}
