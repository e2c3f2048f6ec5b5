/*
 * Opens the map and keeps its buttons in step with the player's profile. Starting prepares the
 * marker slots and the location cards; enabling attaches listeners, each stored with the step that
 * removes it, and disabling runs those steps. Show either hands over to the office tutorial or
 * fills the buttons, then gives the tutorial, the last quest and the offers their turn before
 * fading in. While the map is up, events refresh single buttons without repeating the whole setup.
 */
#include "Scripts/Story/Map/EpisodeMapDialog.h"

#include "Engine/UI/ScrollView.h"
#include "Platform/Device.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/HelperManager.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/CityQuests/CityQuestDialog.h"
#include "Scripts/Features/CityQuests/InventoryBuyItemDialog.h"
#include "Scripts/Features/Customization/UIOfficeButton.h"
#include "Scripts/Features/Reputation/UIReputationButton.h"
#include "Scripts/Services/Social/InviteFriendsDialog.h"
#include "Scripts/Shop/DailyChallenge/UIDailyChallengeButton.h"
#include "Scripts/Shop/DailyGift/UIDailyGiftButton.h"
#include "Scripts/Shop/Events/UIEventButton.h"
#include "Scripts/Shop/Miner/UIMinerButton.h"
#include "Scripts/Shop/PigBank/UIPigBankButton.h"
#include "Scripts/Shop/Sale/UISaleButton.h"
#include "Scripts/Shop/Vip/UIVipButton.h"
#include "Scripts/Shop/Vip/UIVipPanel.h"
#include "Scripts/Shop/Wheel/UIDailyRewardButton.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/Story/Map/LobbyWindows.h"
#include "Scripts/Story/Map/StoryButtons.h"
#include "Scripts/Story/Map/UICaseButton.h"
#include "Scripts/Story/Research/ResearchDialog.h"
#include "Scripts/Story/Research/UIResearchButton.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/InputHold.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/Widgets/UINotificationButton.h"

namespace Lanternfold
{
namespace
{
// Steps of the tutorial, as ProfileData::Tutorial counts the finished ones.
constexpr int FirstMapStep = int(TutorialName::JackDescription);
// The two "Before" values are counts of finished steps that the code waits for, not steps to be
// shown. At BeforeNewEpisode the tutorial goes on with BeforeNewEpisode + 1.
constexpr int BeforeNewEpisode = int(TutorialName::CityQuestComplete);
constexpr int BeforeOffice = int(TutorialName::NewEpisode);
// Serves in both senses: it is the step that Show and ShowOfficeTutorial start, and, once
// finished, the count at which ShowTutorial goes on with the step after it.
constexpr int OfficeStep = int(TutorialName::OfficeCustomization);
constexpr int LocationsStep = int(TutorialName::CustomizationLocation);

constexpr int InviteLevel = 2;
}

void EpisodeMapDialog::OnCreated()
{
    Dialog::OnCreated();
    // One hold is shared by the slides between the two faces and by a quest's completion. Whoever
    // takes it must release it when the animation is over.
    _Hold = Owner()->Add<InputHold>();
}

void EpisodeMapDialog::OnStarted()
{
    // The slots have to be read while the markers still stand where the layout put them, because
    // PlaceMarker moves them later.
    FillPositions();
    SetupQuests();
    SetupLocations();
    // Added directly and not through Listen, so OnDisabled does not take this listener away.
    InviteFriendsDialog::Instance->AllInvitedEvent.Add(this, [this] { InviteFriendsButton->SetActive(false); });
}

// The profile's records are replaced whole now and then, so each event is looked up anew to take the listener away.
template <class Source, class Handler>
void EpisodeMapDialog::Listen(Source source, Handler handler)
{
    // A source may answer null when the event's owner does not exist. Nothing is attached then,
    // but the removal step is stored all the same and asks the source again.
    if (auto* event = source())
        event->Add(this, handler);
    _Subscriptions.emplace_back([this, source] {
        if (auto* event = source())
            event->RemoveAllOf(this);
    });
}

void EpisodeMapDialog::OnEnabled()
{
    Listen([] { return &Profile::AchievementsData().AchievementCompletedEvent; },
           [this](AchievementType, int, int) { RefreshAchievements(); });
    Listen([] { return &Profile::SaleData().ShowHideEvent; }, [this](bool) { SaleButton->Show(); });
    Listen([] { return &Profile::EpisodeUnlockedEvent; }, &EpisodeMapDialog::EpisodeUnlockedHandler);
    Listen([] { return &Profile::CityQuestsData().QuestGeneratedEvent; }, &EpisodeMapDialog::QuestGeneratedHandler);
    Listen([] { return &Profile::DailyChallengeData().GeneratedEvent; },
           &EpisodeMapDialog::DailyChallengeGeneratedHandler);
    Listen([] { return &Profile::CollectionsData().CardAddedEvent; },
           [this](const std::string&) { RefreshCollection(); });
    // The counters are brought up to date before the office button is told to refresh.
    Listen([] { return &Profile::LevelChangedEvent; },
           [this](int, int) {
               Profile::CustomizationData().UpdateNotificationCounters();
               OfficeButton->UpdateNotification();
           });
    Listen([] { return &Profile::VipCaseUpdatedEvent; }, &EpisodeMapDialog::VipCaseUpdatedHandler);
    // The button is captured by value, because the source is called once more in OnDisabled, long
    // after this loop has ended.
    for (const auto& button : {AchievementsButton, CollectionButton, MostWantedButton})
        Listen([button] { return &button->NotificationChangedEvent; }, [this](bool) { UpdateMenuButton(); });
    Listen([] { return ResearchDialog::Instance ? &ResearchDialog::Instance->HidedEvent : nullptr; },
           &EpisodeMapDialog::ResearchHidedHandler);
    Listen([] { return HelperManager::Instance ? &HelperManager::Instance->AppResumedEvent : nullptr; },
           &EpisodeMapDialog::AppResumedHandler);
}

void EpisodeMapDialog::OnDisabled()
{
    // The list is emptied before the steps run, so the next enabling starts from nothing and no
    // step is run twice.
    for (const auto& unsubscribe : std::exchange(_Subscriptions, {}))
        unsubscribe();
}

void EpisodeMapDialog::OnDestroyed()
{
    // A list caught beyond its end, say at 1.04, is stored as 1. SetupLocations puts the position
    // back.
    Profile::Data().LocationScrollPosition = Clamp01(LocationScroll->NormalizedPosition().y);
}

void EpisodeMapDialog::Show()
{
    if (IsVisible())
        return;
    // The office tutorial takes the map's place here: the dialog is not shown and no button is set
    // up. Clearing the last location keeps a quest's window from opening at the next visit.
    if (TutorialDialog::CanShowTutorial() && Profile::Data().Tutorial == BeforeOffice)
    {
        Profile::CityQuestsData().LastMapLocationIndex = -1;
        return TutorialDialog::Instance->Show(OfficeStep);
    }
    // The order matters. A tutorial step clears the last quest, so ReopenLastQuest has nothing to
    // open, and while a step is active HasOnTopWindows holds the offers back. The fade-in comes
    // last, so all of this happens behind the black.
    Dialog::Show();
    Setup();
    ShowTutorial();
    ReopenLastQuest();
    TryShowPigBankDialog();
    TryShowPopups(false);
    BlackDialog::FadeIn();
}

void EpisodeMapDialog::Show(const std::vector<std::string>&)
{
    Show();
    // The action is reported even if Show returned early, because the map was already visible or
    // the office tutorial went first.
    GameAPI::Instance->ActionCompleted(ScriptActionType::ShowWindow, {"EpisodeMap"});
}

void EpisodeMapDialog::Hide()
{
    HideAndNotify();
}

void EpisodeMapDialog::ShowTutorial()
{
    const int done = Profile::Data().Tutorial;
    // One unbroken range and two single counts. BeforeOffice is left out, since Show deals with it
    // before the map opens.
    const bool due = (done >= FirstMapStep && done <= BeforeNewEpisode) || done == OfficeStep || done == LocationsStep;
    if (!due || !TutorialDialog::CanShowTutorial())
        return;
    Profile::CityQuestsData().LastMapLocationIndex = -1;
    TutorialDialog::Instance->Show(done + 1);
}

// A search for a quest's item leaves the lobby with the quest's window open; it is open again on the way back.
void EpisodeMapDialog::ReopenLastQuest()
{
    CityQuestsData& quests = Profile::CityQuestsData();
    // A negative index means no quest was left open. That case and a quest that is no longer found
    // end the same way, with the index reset and the top bar shown.
    const CityQuestPtr quest = quests.LastMapLocationIndex < 0 ? nullptr : quests.GetLastCityQuestData();
    if (!quest)
    {
        quests.LastMapLocationIndex = -1;
        TopDialog::Instance->Show(true);
    }
    else if (!CityQuestDialog::Instance->IsVisible())
        CityQuestDialog::Instance->Show(quest, false);
}

void EpisodeMapDialog::Setup()
{
    const ProfileData& data = Profile::Data();
    ClueButton->Show();
    MinigameButton->Show();
    ResearchButton->Show();
    CaseButton->Show();
    OfficeButton->Show();
    SaleButton->Show();
    PigBankButton->Setup();
    MinerButton->Setup();
    DailyGiftButton->Setup();
    FacebookLikeButton->SetActive(!data.FacebookLiked && data.Level >= DataBase::MetagameConfig().LikeLevel);
    // The button stays away until the player has at least one clue in JackData.
    JackButton->Owner()->SetActive(data.JackData.TotalClues > 0);
    JackButton->Setup(data.JackData.NotificationCount());
    RefreshAchievements();
    RefreshCollection();
    MostWantedButton->Setup(data.MostWantedNotification);
    LocationButton->SetActive(data.Tutorial >= LocationsStep);
    // Known quests get their markers before new ones are generated, because QuestGeneratedHandler
    // gives a newcomer the first inactive marker and must not find one that a known quest still
    // needs.
    SetupCityQuests();
    Profile::CityQuestsData().GenerateQuests();
    Profile::DailyChallengeData().Generate(false);
    DailyChallengeButton->Setup();
    EventButton->Setup();
    // Comes after the quest, challenge and event buttons, as it conceals or reveals just the
    // markers that are active by then.
    SetupMapLocations();
    DailyRewardButton->Setup(false);
    VipButton->Setup();
    ReputationButton->Show();
    InviteFriendsButton->SetActive(data.Level >= InviteLevel && data.InvitedFriends < InviteFriendsDialog::FriendCount);
}

void EpisodeMapDialog::RefreshAchievements()
{
    // An index of -1 means that no achievement is waiting to be taken.
    AchievementsButton->Setup(Profile::AchievementsData().GetFirstNotTakenIndex() != -1);
}

void EpisodeMapDialog::RefreshCollection()
{
    CollectionButton->Setup(Profile::CollectionsData().NotificationCount);
}

void EpisodeMapDialog::UpdateMenuButton()
{
    // One mark stands for four buttons and goes out only when none of them has anything to tell.
    MenuButton->Setup(AchievementsButton->Notified() || CollectionButton->Notified() || InventoryButton->Notified() ||
                      MostWantedButton->Notified());
}

bool EpisodeMapDialog::HasOnTopWindows() const
{
    using enum TopDialog::PanelType;
    // Of the top bar's panels only the shop and energy count here. CloseDialog is stricter and
    // gives way to any of them.
    return TopDialog::Instance->IsPanelVisible(Shop) || TopDialog::Instance->IsPanelVisible(Energy) ||
           LobbyWindows::IsLargeWindowOpen() || InventoryBuyItemDialog::Instance->IsVisible() ||
           TutorialDialog::IsAnyStepActive();
}

void EpisodeMapDialog::CloseDialog()
{
    if (HasOnTopWindows() || TopDialog::Instance->IsAnyPanelVisible())
        return;
    Sound::Play(SoundName::Click);
    MessageBoxDialog::Instance->Show(Localization::Get(StringName::ExitDialogueTitle),
                                     Localization::Get(StringName::Yes),
                                     Localization::Get(StringName::ExitDialogueDescription),
                                     {this, &EpisodeMapDialog::QuitHandler}, {.Cancel = true});
}

void EpisodeMapDialog::QuitHandler(bool result)
{
    if (!result)
        return;
    // The profile is saved first, as nothing after Quit can be relied on to run.
    Profile::Save(true);
    Device::Current().Quit();
}

void EpisodeMapDialog::EpisodeUnlockedHandler(int)
{
    CaseButton->Show();
    MostWantedButton->Setup(Profile::Data().MostWantedNotification);
    if (Profile::Data().Tutorial == BeforeNewEpisode)
        TutorialDialog::Instance->Show(BeforeNewEpisode + 1);
    // The list holds the locations of completed episodes, so it is rebuilt when the story moves on
    // to another one.
    SetupLocations();
}

void EpisodeMapDialog::VipCaseUpdatedHandler()
{
    // A ready case or a lapsed membership changes the button itself and needs a full setup. With
    // 90 left, say, only the two timers are rewritten.
    if (Profile::Data().TimeToVipCase == 0 || !Profile::IsVip())
        return VipButton->Setup();
    VipButton->UpdateTimer();
    VipPanel->UpdateTimer();
}

void EpisodeMapDialog::ResearchHidedHandler()
{
    // Finishing research at this point of the tutorial leads to the office without another call to
    // Show.
    if (Profile::Data().Tutorial == BeforeOffice)
        BlackDialog::FadeOut({this, &EpisodeMapDialog::ShowOfficeTutorial});
}

void EpisodeMapDialog::ShowOfficeTutorial()
{
    Dialog::Hide();
    TutorialDialog::Instance->Show(OfficeStep);
}
}
