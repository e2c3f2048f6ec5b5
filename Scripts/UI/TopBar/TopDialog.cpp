/*
 * Runs the top bar: its counters, its backdrop and the one panel open at a time. A switch of
 * panels is asynchronous: ShowPanel stores the request, AfterCurrentPanel hides the open panel,
 * and the panel's HidedEvent leads to the next step. `_CurrentPanel`, `_PreviousPanel` and
 * `_Hiding` record where that sequence stands. The counters follow profile events only between
 * Subscribe and Unsubscribe.
 */
#include "Scripts/UI/TopBar/TopDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/HelperManager.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/Picture/HogScene.h"
#include "Scripts/Services/Account/AvatarManager.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
// The profile's avatar value for the player's own photo; other values are positions in Avatars.
constexpr int SocialPhoto = -1;
}

void TopDialog::OnCreated()
{
    if (IsDuplicate())
        Log::Error("TopDialog::Instance already exitst");
    Dialog::OnCreated();
}

void TopDialog::OnDisabled()
{
    // The bar can be disabled halfway through a change. Dropping the handlers keeps a pending step
    // from running later, and the reset state lets the next Show start with no panel.
    Unsubscribe();
    Anim->BackwardEndedEvent.RemoveAllOf(this);
    for (const Ref<BasePanel>& panel : Panels)
        if (panel)
            panel->HidedEvent.RemoveAllOf(this);
    _CurrentPanel = _PreviousPanel = PanelType::None;
    _Hiding = false;
}

// Showing and hiding the bar

void TopDialog::Show(bool immediate)
{
    // A hide still in progress is completed at once, so that the bar opens from a settled state.
    // FinishClosing may already reach FinishHide through the panel's HidedEvent, which is why
    // FinishHide checks `_Hiding`.
    if (_Hiding)
    {
        if (_CurrentPanel != PanelType::None)
            GetPanel(_CurrentPanel)->FinishClosing();
        FinishHide();
    }
    if (IsVisible())
        return;

    for (const Ref<BasePanel>& panel : Panels)
        if (panel)
            panel->Owner()->SetActive(false);
    AnimBack->Owner()->SetActive(false);
    Dialog::Show();
    HideButtons(false);
    TopPanel->SetActive(true);
    if (immediate)
        Anim->JumpToEnd();
    else
        Anim->PlayForward();

    // The counters are filled in before subscribing, so they start at the current values and only
    // later changes are animated.
    Setup();
    Subscribe();
    if (HogScene::Instance)
        NextEnergy->Owner()->SetActive(false);
    UpdateAvatar();
}

void TopDialog::Hide()
{
    if (!IsVisible() || _Hiding)
        return;
    _Hiding = true;
    Unsubscribe();
    Anim->PlayBackward();
    // With no panel open, the end of the bar's own slide completes the hide. Otherwise the panel's
    // HidedEvent does.
    if (_CurrentPanel == PanelType::None)
        return Anim->BackwardEndedEvent.Add(this, &TopDialog::FinishHide);
    HideBack();
    AfterCurrentPanel(&TopDialog::FinishHide);
}

void TopDialog::FinishHide()
{
    if (_Hiding)
        HideAndNotify();
}

void TopDialog::HideImmediate()
{
    Dialog::Hide();
}

bool TopDialog::IsPanelVisible(PanelType panel) const
{
    return GetPanel(panel) && GetPanel(panel)->IsVisible();
}

bool TopDialog::IsAnyPanelVisible() const
{
    return std::ranges::any_of(Panels, [](const Ref<BasePanel>& panel) { return panel && panel->IsVisible(); });
}

void TopDialog::ShowBack()
{
    // Drops the handler that HideBack left, so that an interrupted fade cannot switch off a
    // backdrop that is wanted again.
    AnimBack->BackwardEndedEvent.Clear();
    AnimBack->Owner()->SetActive(true);
    AnimBack->PlayForward();
}

void TopDialog::HideBack()
{
    if (!AnimBack->Owner()->IsActive())
        return;
    AnimBack->BackwardEndedEvent.Set(this, [this] { AnimBack->Owner()->SetActive(false); });
    AnimBack->PlayBackward();
}

void TopDialog::HideButtons(bool value)
{
    _NoButtons = value;
    for (const Node& button : Buttons)
        button->SetActive(!value);
}

// Panels

void TopDialog::ShowPanel(PanelType panel, bool rememberCurrent, bool closeDialog)
{
    if (!GetPanel(panel))
        return Log::Error("The top bar has no panel {0}", panel);
    Show();
    if (panel == _CurrentPanel)
        return;

    _Panel = panel;
    _RememberCurrent = rememberCurrent;
    // Combined with the earlier value, so a request to close the whole bar survives a switch to
    // another panel. HidePanel uses it up.
    _CloseDialog |= closeDialog;
    if (!AnimBack->Owner()->IsActive() || AnimBack->AnimationState() == SimpleAnimationComponent::AnimState::Backward)
        ShowBack();

    // The request waits in `_Panel` and `_RememberCurrent` until the open panel has gone.
    if (_CurrentPanel != PanelType::None)
        return AfterCurrentPanel(&TopDialog::OpenRequestedPanel);
    _CurrentPanel = panel;
    OpenRequestedPanel();
}

void TopDialog::HidePanel(PanelType panel)
{
    if (panel != _CurrentPanel || panel == PanelType::None)
        return Log::Error("No panel to hide");
    if (_Hiding)
        return;
    if (std::exchange(_CloseDialog, false))
        return Hide();
    if (_PreviousPanel != PanelType::None)
        return AfterCurrentPanel(&TopDialog::ReopenPreviousPanel);

    HideBack();
    _CurrentPanel = PanelType::None;
    // Cancels any step still waiting for this panel to close, so that nothing opens after it.
    GetPanel(panel)->HidedEvent.RemoveAllOf(this);
    GetPanel(panel)->Hide();
}

// Hides the open panel; `next` follows once it has gone, in place of whatever was to follow before.
void TopDialog::AfterCurrentPanel(void (TopDialog::*next)())
{
    const Ref<BasePanel> panel = GetPanel(_CurrentPanel);
    // Keeps one pending step at most. If Shop and then Energy are requested while Player slides
    // out, `_Panel` has been overwritten and only Energy opens.
    panel->HidedEvent.RemoveAllOf(this);
    panel->HidedEvent.Add(this, [this, panel, next] {
        // Removed before `next` runs, so that a later closing of the same panel does not repeat
        // this step.
        panel->HidedEvent.RemoveAllOf(this);
        (this->*next)();
    });
    panel->Hide();
}

void TopDialog::OpenRequestedPanel()
{
    if (_RememberCurrent && _PreviousPanel == PanelType::None)
        _PreviousPanel = _CurrentPanel;
    else if (_RememberCurrent)
        Log::Error("Previous Panel is {0}", _PreviousPanel);
    _CurrentPanel = _Panel;
    GetPanel(_Panel)->Show();
}

void TopDialog::ReopenPreviousPanel()
{
    // The panel has already gone. Were it still recorded as current, ShowPanel would try to hide
    // it again and wait for its event.
    _CurrentPanel = PanelType::None;
    ShowPanel(_PreviousPanel);
    _PreviousPanel = PanelType::None;
}

// Buttons

void TopDialog::OpenFromButton(PanelType panel, const char* analyticsEvent)
{
    Sound::Play(SoundName::Click);
    if (analyticsEvent)
        CustomAnalytics::Log(analyticsEvent, CustomAnalytics::Reason, CustomAnalytics::AddButton);
    // A panel opened from a button starts afresh, so closing it does not lead back to one
    // remembered earlier.
    _PreviousPanel = PanelType::None;
    ShowPanel(panel);
}

void TopDialog::OnBadges()
{
    OpenFromButton(PanelType::Badge);
}

void TopDialog::OnCoins()
{
    OpenFromButton(PanelType::Shop, CustomAnalytics::CoinsShopOpened);
}

void TopDialog::OnDiamonds()
{
    OpenFromButton(PanelType::Shop, CustomAnalytics::GemsShopOpened);
}

void TopDialog::OnEnergy()
{
    OpenFromButton(PanelType::Energy, CustomAnalytics::EnergyShopOpened);
}

void TopDialog::OnPlayer()
{
    // Raised even when the buttons are hidden and the click opens nothing.
    TutorialPlayerEvent.Raise();
    if (!_NoButtons)
        OpenFromButton(PanelType::Player);
}

void TopDialog::OnFullscreen()
{
    // The backdrop is also up, with no panel, behind a lootbox and while it fades.
    if (_CurrentPanel == PanelType::None)
        return;
    Sound::Play(SoundName::Click);
    HidePanel(_CurrentPanel);
}

// Counters

void TopDialog::Setup()
{
    Level->SetText(ToText(Profile::Level()));
    BadgeCount->SetText(ToText(Profile::Badges()));
    Coins->Setup(Profile::Coins());
    Diamonds->Setup(Profile::Diamonds());
    SetupExperience();
    FrameGold->SetActive(Profile::IsVip());
    FrameSilver->SetActive(!Profile::IsVip());
    // Equal old and new values give a difference of 0, so the energy is set without counting, and
    // the timer is refreshed too.
    EnergyChangedHandler(Profile::Energy(), Profile::Energy());
}

void TopDialog::SetupExperience()
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    // The table starts with level 1, so level 3 reads entry 2. A level below 1 is treated as 1 to
    // keep the index from going negative.
    const int level = std::max(Profile::Level(), 1);
    if (level < config.MaxPlayerLevel())
        Experience->Setup(Profile::Experience(), config.PlayerExperience[std::size_t(level - 1)]);
    else
        Experience->SetupFull(Localization::Get(StringName::MaxLevelShort));
}

// The handlers hold `this`, so each event added here needs its removal in Unsubscribe.
void TopDialog::Subscribe()
{
    Profile::BadgesChangedEvent.Add(this, [this](int, int value, auto&, auto&) { BadgeCount->SetText(ToText(value)); });
    Profile::CoinsChangedEvent.Add(this,
                                   [this](int, int value, auto&, auto&) { Coins->Setup(value, CounterAnimationTime); });
    Profile::DiamondsChangedEvent.Add(
        this, [this](int, int value, auto&, auto&) { Diamonds->Setup(value, CounterAnimationTime); });
    Profile::EnergyChangedEvent.Add(this, [this](int old, int value, auto&) { EnergyChangedHandler(old, value); });
    Profile::LevelChangedEvent.Add(this, [this](int level, int) { Level->SetText(ToText(level)); });
    Profile::ExperienceChangedEvent.Add(this, [this](int, int) { SetupExperience(); });
    Profile::CakeEndedEvent.Add(this, &TopDialog::RefreshNextEnergy);
    if (AvatarManager::Instance)
        AvatarManager::Instance->AvatarLoaded.Add(this, &TopDialog::AvatarLoadedHandler);
}

void TopDialog::Unsubscribe()
{
    Profile::BadgesChangedEvent.RemoveAllOf(this);
    Profile::CoinsChangedEvent.RemoveAllOf(this);
    Profile::DiamondsChangedEvent.RemoveAllOf(this);
    Profile::EnergyChangedEvent.RemoveAllOf(this);
    Profile::LevelChangedEvent.RemoveAllOf(this);
    Profile::ExperienceChangedEvent.RemoveAllOf(this);
    Profile::CakeEndedEvent.RemoveAllOf(this);
    if (AvatarManager::Instance)
        AvatarManager::Instance->AvatarLoaded.RemoveAllOf(this);
}

void TopDialog::EnergyChangedHandler(int oldValue, int newValue)
{
    // A regenerated point just appears.
    if (std::abs(newValue - oldValue) < 2)
        Energy->Setup(newValue, Profile::Data().EnergyMax());
    else
        Energy->Setup(oldValue, newValue, Profile::Data().EnergyMax(), CounterAnimationTime);
    RefreshNextEnergy();
}

void TopDialog::RefreshNextEnergy()
{
    const bool regenerating = Profile::Energy() < Profile::Data().EnergyMax() && !HogScene::Instance;
    NextEnergy->Owner()->SetActive(regenerating || Profile::IsUsingCake());
    // No remaining time of 0 or more truncates to -1, so the OnFrame call below rewrites the text
    // at once.
    _NextEnergyTimer = -1;
    OnFrame();
}

void TopDialog::OnFrame()
{
    if (!NextEnergy->Owner()->IsActive())
        return;
    const bool cake = Profile::IsUsingCake();
    const double seconds =
        cake ? Profile::Data().CakeTimer : Profile::OneEnergyRecoveryTime() - HelperManager::Instance->EnergyTimer();
    // The text is rebuilt only when the whole second changes: 59.9 and 59.2 both truncate to 59,
    // so the second of them returns here.
    if (std::exchange(_NextEnergyTimer, int(seconds)) == int(seconds))
        return;
    const std::string time =
        Profile::OneEnergyRecoveryTime() >= 1 ? Utils::TimeToStringMS(seconds) : "< 1" + Utils::Sec;
    NextEnergy->SetText((cake ? UIOptions::CakeTag : "") + time);
}

void TopDialog::UpdateAvatar()
{
    // A position outside Avatars falls back to the first picture. The player's own photo may not
    // have arrived yet; DefaultPhoto then stands in until AvatarLoadedHandler replaces it.
    const int choice = Profile::Avatar();
    if (choice != SocialPhoto)
        Avatar->Picture = Avatars[choice >= 0 && choice < std::ssize(Avatars) ? std::size_t(choice) : 0];
    else if (AvatarManager::Instance && AvatarManager::Instance->AvatarSprite)
        Avatar->Picture = AvatarManager::Instance->AvatarSprite;
    else
        Avatar->Picture = DefaultPhoto;
}

void TopDialog::AvatarLoadedHandler(const Sprite& picture)
{
    // The player may have chosen another avatar by the time the photo arrives.
    if (Profile::Avatar() != SocialPhoto)
        return;
    // An empty picture also resets the stored choice to 0, so a later UpdateAvatar shows the same
    // first avatar.
    if (!picture)
        Profile::SetAvatar(0);
    Avatar->Picture = picture ? picture : Avatars.front();
}
}
