// The hub of the game. It has two faces, the city with its quests and the list of locations that can be played again,
// and around them a button for the story's next step and for every feature. It opens whenever the story waits for the
// player. The lobby's offers are in EpisodeMapPopups.cpp, the quests in EpisodeMapQuests.cpp, the two faces in
// EpisodeMapPanels.cpp and the features' buttons in EpisodeMapButtons.cpp.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

#include <array>

namespace Lanternfold
{
class Animation;
class Image;
class InputHold;
class MapMarker;
class QuestCompletedAnim;
class ScrollView;
class SimpleAnimationComponent;
class UIAward;
class UICaseButton;
class UICityQuestButton;
class UIClueButton;
class UIDailyChallengeButton;
class UIDailyGiftButton;
class UIDailyRewardButton;
class UIEventButton;
class UILocationPanel;
class UIMinerButton;
class UIMinigameButton;
class UINotificationButton;
class UIOfficeButton;
class UIPigBankButton;
class UIPigBankPanel;
class UIReputationButton;
class UIReputationPanel;
class UIResearchButton;
class UISaleButton;
class UIVipButton;
class UIVipPanel;
struct CityQuestData;

class EpisodeMapDialog : public Singleton<EpisodeMapDialog, Dialog>
{
public:
    static constexpr int MaxLocationsInContainer = 3;

    // The story's next step.
    Ref<UIClueButton> ClueButton;
    Ref<UIMinigameButton> MinigameButton;
    Ref<UIResearchButton> ResearchButton;
    Ref<UICaseButton> CaseButton;

    // The features.
    Ref<UIOfficeButton> OfficeButton;
    Ref<UINotificationButton> JackButton;
    Ref<UINotificationButton> MenuButton;
    Ref<UINotificationButton> JournalButton;
    Ref<UINotificationButton> AchievementsButton;
    Ref<UINotificationButton> CollectionButton;
    Ref<UINotificationButton> InventoryButton;
    Ref<UINotificationButton> MostWantedButton;
    Ref<UISaleButton> SaleButton;
    Ref<UIPigBankButton> PigBankButton;
    Ref<UIMinerButton> MinerButton;
    Ref<UIDailyGiftButton> DailyGiftButton;
    Ref<UIDailyRewardButton> DailyRewardButton;
    Ref<UIVipButton> VipButton;
    Ref<UIReputationButton> ReputationButton;
    Ref<UIReputationPanel> ReputationPanel;
    Ref<UIVipPanel> VipPanel;
    Ref<UIPigBankPanel> PigBankPanel;
    Node FacebookLikeButton;
    Node InviteFriendsButton;
    // The menu slides in where the right-hand column of offers slides out.
    Ref<SimpleAnimationComponent> MenuPanelAnim;
    Ref<SimpleAnimationComponent> PopupRightPanel;
    Node DailyRewardButtonPanel;

    // The city.
    Ref<Image> Back;
    Node MapPanel;
    Ref<SimpleAnimationComponent> MapPanelAnim;
    Ref<UIDailyChallengeButton> DailyChallengeButton;
    Ref<UIEventButton> EventButton;
    // Where these are laid out are the map's five slots.
    std::vector<Ref<UICityQuestButton>> CityQuestButtons;
    std::vector<Ref<QuestCompletedAnim>> CompletedAnims;
    Node QuestRewardParent;
    Ref<Animation> QuestReward;

    // The locations.
    Node LocationButton;
    Node LocationPanel;
    Ref<SimpleAnimationComponent> LocationPanelAnim;
    Ref<ScrollView> LocationScroll;
    Template<UILocationPanel> LocationTemplate;
    Template<UIAward> AwardTemplate;

    // Where the tutorial points, and what it listens to.
    Node JackButtonCenterRT;
    Node LocationButtonCenterRT;
    Node DailyChallengeButtonCenterRT;
    Event<> TutorialMetagameEvent;
    Event<> TutorialOnLocationsEvent;
    Event<> TutorialOnDailyRewardClicked;
    Event<> TutorialDailyRewardStartLoad;

    void Show() override;
    // The story's form, which reports at once.
    void Show(const std::vector<std::string>& parameters);
    void Hide() override;
    // Asks whether to leave the game.
    void CloseDialog() override;
    // Refreshes every button.
    void Setup();
    void ShowTutorial();
    bool HasOnTopWindows() const;
    void UpdateMenuButton();

    void TryShowPigBankDialog();
    void TryShowPopups(bool always);

    void SetupCityQuests();
    void CompleteQuest(std::shared_ptr<CityQuestData> data);

    void SetupMapLocations();
    // Turns to the city at once.
    void ShowCity();
    void SetupLocations();
    void OnLocationSelect(Ref<UILocationPanel> panel);
    void UpdateLocationCost();
    Ref<UIAward> SpawnAward(Vec2 worldPosition, Node parent);
    const std::vector<Ref<UILocationPanel>>& LocationCards() const { return _LocationCards; }
    void OnMap();
    void OnLocations();

    void OnMenu();
    void CloseMenu();
    void OnJournal();
    void OnAchievments();
    void OnInventory();
    void OnMostWanted();
    void OnCollections();
    void OnMetagame();
    void OnSaleButtonClick();
    void OnLikeButton();
    void OnDailyReward();
    void OnVipSubscription();
    void OnReputation();
    void OnInviteFriends();
    void OnOptions();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void ShowOfficeTutorial();
    void ReopenLastQuest();
    void QuitHandler(bool result);
    void RefreshAchievements();
    void RefreshCollection();
    void EpisodeUnlockedHandler(int);
    void VipCaseUpdatedHandler();
    void ResearchHidedHandler();
    // Adds a listener that the disable step takes away again.
    template <class Source, class Handler>
    void Listen(Source source, Handler handler);

    void TryShowPopups2();
    bool TryShowMinerOfferDialog();
    bool TryShowSaleDialog();
    bool TryShowVipSubscriptionDialog();
    void AppResumedHandler();
    void DailyGiftMissDialog_HidedHander();

    void FillPositions();
    void SetupQuests();
    void PlaceMarker(Ref<UICityQuestButton> marker, std::shared_ptr<CityQuestData> data);
    std::vector<Ref<MapMarker>> ActiveMarkers() const;
    void Introduce(Ref<MapMarker> marker);
    void QuestGeneratedHandler(std::shared_ptr<CityQuestData> data);
    void DailyChallengeGeneratedHandler();
    void CityQuestClickHandler(std::shared_ptr<CityQuestData> data);
    Routine PlayCompletion();
    void CompletedQuestAwardHandler(Vec2 position);
    Routine PayForCompletion();

    Ref<UILocationPanel> LocationCard(std::size_t index);
    void LeaveFor(const char* scene);
    void LikeHandler(bool result);

    Ref<InputHold> _Hold;
    std::vector<std::function<void()>> _Subscriptions;
    std::vector<Vec2> _Positions;
    std::vector<Ref<UILocationPanel>> _LocationCards;
    Ref<UILocationPanel> _LastSelectedLocationPanel;
    std::shared_ptr<CityQuestData> _CompletedQuestData;
    bool _Always = false;
    bool _MenuShown = false;
};
}
