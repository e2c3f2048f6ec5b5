/*
 * Fills a card from the config and profile of one location, or from the next episode when it is
 * the teaser, and handles its taps. Setup or SetupDisabled chooses the role, which `_Disabled`
 * records for OnSelect. A tap on a location only raises OnSelectEvent; the card changes its look
 * when Select or Deselect is called. `_Selected` changes at once, while the animation's end events
 * settle the panels and the button's input. OnPlay selects the location, charges the energy and
 * hands over to StartPlay.
 */
#include "Scripts/Story/Map/UILocationPanel.h"

#include "Engine/Core/Random.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Energy/LowEnergyDialog.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Map/EpisodeMessageBox.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/InputHold.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/Localization/LocalizationJournal.h"
#include "Scripts/UI/Rewards/UIAward.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void UILocationPanel::OnCreated()
{
    _Hold = Owner()->Add<InputHold>();
    // Both handlers read `_Selected` when the animation ends, not when it began, so a card
    // reselected on its way back keeps its play panel and one deselected on its way forward stays
    // untappable.
    PlayAnim->ForwardEndedEvent.Add(this, [this] { PlayButton->TakesInput = _Selected; });
    PlayAnim->BackwardEndedEvent.Add(this, [this] { ShowPlayPanel(_Selected); });
}

void UILocationPanel::Setup(std::string episodeID, std::string locationID, Node awardParent, int itemID)
{
    SetDisabled(false);
    Owner()->Name = locationID;
    _EpisodeID = std::move(episodeID);
    _LocationID = std::move(locationID);
    _AwardParent = awardParent;
    _ItemID = itemID;
    _Selected = false;

    const LocationConfig* config = DataBase::Instance->GetLocationConfig(_EpisodeID, _LocationID);
    const LocationData* location = Profile::GetLocation(_EpisodeID, _LocationID);
    // An unknown location keeps its ids, but the card's picture, cost and progress stay as they
    // were.
    if (!config || !location)
        return;
    const LocationGameTypeConfig game = Profile::GetLocationGameIntanceConfig(*location, false).TypeConfig;
    Photo->Picture = game.GameType == LocationGameType::Cards ? GameCardsPreview : Sprite(config->Preview());
    FlashlightIcon->SetActive(game.Flashlight);
    MecanicIcon->Picture = MecanicIcons.at(std::size_t(game.GameType));
    UpdateEnergyCost();
    ShowProgress(*location);
}

void UILocationPanel::ShowProgress(const LocationData& location)
{
    constexpr std::array StageColors{UIOptions::BlueProgressColor, UIOptions::OrangeProgressColor,
                                     UIOptions::RedProgressColor};
    constexpr float LeastFill = 0.03f;
    // Stages count from 0, one per colour: stages 0 to 2 show a bar, and 3 or more counts as
    // completed, which keeps the colour lookup below the end of the array.
    const bool completed = location.Stage >= int(StageColors.size());
    Progress->Owner()->SetActive(!completed);
    LootboxImage->SetActive(!completed);
    if (completed)
        return ProgressValue->SetText(Localization::Get(StringName::LocationCompleted));
    const float done = Clamp01(location.GetStagePercent());
    Progress->Tint = StageColors.at(location.Stage);
    // A sliver shows even at the start: 0 fills 0.03 of the bar, while the label still says 0%.
    Progress->FillAmount = std::max(done, LeastFill);
    ProgressValue->SetText(Format("{0}%", FloorToInt(done * 100)));
}

void UILocationPanel::SetDisabled(bool disabled)
{
    _Disabled = disabled;
    Photo->Greyed = false;
    LocationDetails->SetActive(!disabled);
    DisabledPanel->SetActive(disabled);
}

void UILocationPanel::SetupDisabled()
{
    SetDisabled(true);
    Deselect(true);
    Owner()->Name = "Teaser";
    _EpisodeID.clear();
    _LocationID.clear();

    const EpisodeData* next = Profile::GetNextEpisode();
    const EpisodeDesc* desc = next ? DataBase::Instance->GetEpisodeDesc(next->ID) : nullptr;
    EpisodeName->SetText(next ? LocalizationJournal::Get(next->ID, LocalizationJournal::EpisodeShortName) : "");
    Photo->Picture = desc ? Sprite(desc->EpisodeLocationConfig.Configs.at(0).Preview()) : Episode13Preview;
    // Has to follow SetDisabled, which clears the grey. A picture in full colour means that the
    // next episode is Opened.
    Photo->Greyed = !next || next->EpisodeState != EpisodeState::Opened;
    DisabledPanelWhite->SetActive(Photo->Greyed);
}

void UILocationPanel::UpdateEnergyCost()
{
    // The teaser has no location id, and leaves the label untouched.
    if (const LocationData* location = _LocationID.empty() ? nullptr : Profile::GetLocation(_EpisodeID, _LocationID))
        EnergyValue->SetText(ToText(location->GetPlayCost()));
}

void UILocationPanel::ShowPlayPanel(bool shown)
{
    PlayPanel->SetActive(shown);
    SelectButton->SetActive(!shown);
}

void UILocationPanel::Select(bool immediate)
{
    const bool was = std::exchange(_Selected, true);
    ShowPlayPanel(true);
    if (immediate)
    {
        PlayAnim->JumpToEnd();
        PlayButton->TakesInput = true;
    }
    else if (!was)
        PlayAnim->PlayForward();
}

void UILocationPanel::Deselect(bool immediate)
{
    const bool was = std::exchange(_Selected, false);
    // Input stops at once, though the play panel stays up until the backward animation ends,
    // unless `immediate` takes it away now.
    PlayButton->TakesInput = false;
    if (immediate)
    {
        PlayAnim->JumpToStart();
        ShowPlayPanel(false);
    }
    else if (was)
        PlayAnim->PlayBackward();
}

void UILocationPanel::OnSelect()
{
    Sound::Play(_Disabled ? SoundName::Click : SoundName::ChoosePreview);
    if (!_Disabled)
        return OnSelectEvent.Raise(this);
    if (!Profile::GetNextEpisode())
        EpisodeName->SetText(Localization::Get(StringName::EpisodeCoomingSoonDescription));
    EpisodeMessageBox::ShowGate();
}

void UILocationPanel::OnPlay()
{
    Sound::Play(SoundName::Click);
    TutorialPlayEvent.Raise();
    const PlayLocationType from = _ItemID < 0 ? PlayLocationType::Lobby : PlayLocationType::CityQuests;
    // Comes first, because the cost below is read from Profile::Location(). Without a quest item
    // (-1) a random one is drawn.
    Profile::SelectLocation(_EpisodeID, _LocationID, false,
                            _ItemID < 0 ? Random::Range(0, CityQuestsConfig::TotalItems) : _ItemID);
    if (!Profile::Location())
        return;
    const int cost = Profile::Location()->GetPlayCost();
    if (Profile::Energy() < cost)
        return LowEnergyDialog::Instance->Show(from);
    Profile::ChangeEnergy(-cost, "");
    EpisodeMapDialog::Instance->SpawnAward(PlayButton->WorldRect().Center(), _AwardParent)->SetEnergy(-cost);
    StartRoutine(StartPlay(from));
}

// The player sees the energy go before the screen does.
Routine UILocationPanel::StartPlay(PlayLocationType from)
{
    // The energy is already charged, so a second OnPlay during this wait would charge it again;
    // the hold spans just that half second.
    _Hold->Take();
    co_await Seconds(0.5f);
    _Hold->Release();
    BlackDialog::FadeOut([from] { GameAPI::Instance->LoadHog(false, from); });
}
}
