/*
 * Runs a quest's window as two pages that PanelAnim turns between. Show stores the quest and fills
 * the first page; OnInventoryClick sets _ItemID and turns to that item's page, and Back clears it
 * and turns back. _Hold is taken as a page starts to turn and released by the event that ends the
 * animation. Choices of place are written straight into the quest's data. Finishing hands the
 * quest to the map dialog once the window has closed.
 */
#include "Scripts/Features/CityQuests/CityQuestDialog.h"

#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/CityQuests/InventoryBuyItemDialog.h"
#include "Scripts/Features/CityQuests/QuestArt.h"
#include "Scripts/Features/CityQuests/UIInventoryButton.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Map/UILocationPanel.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/InputHold.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
constexpr int FirstEpisodeWithPawnshop = 3;

void ShowAward(const Ref<Label>& caption, int amount)
{
    caption->SetText(ToText(amount));
    caption->Owner()->Parent()->SetActive(amount > 0);
}
}

void CityQuestDialog::OnCreated()
{
    Dialog::OnCreated();
    _Hold = Owner()->Add<InputHold>();
    for (const auto& button : InventoryButtons)
        button->ClickEvent.Add(this, &CityQuestDialog::OnInventoryClick);
    for (const auto& card : LocationPanels)
        card->OnSelectEvent.Add(this, &CityQuestDialog::OnLocationSelect);
    // _Hold is bound here as the listener, so it has to be created before this line.
    PanelAnim->BackwardEndedEvent.Add(_Hold, &InputHold::Release);
    PanelAnim->ForwardEndedEvent.Add(this, [this] {
        _Hold->Release();
        // The back button appears only when the page has fully turned, and Back hides it again at
        // once.
        BackButton->SetActive(true);
        TutorialSecondPanelShowedEvent.Raise();
    });
}

void CityQuestDialog::OnEnabled()
{
    Profile::InventoryItemCountChangedEvent.Add(this, &CityQuestDialog::InventoryItemCountChangedHandler);
}

// Undoes OnEnabled, so a disabled window does not react to inventory changes and enabling it again
// does not subscribe it twice.
void CityQuestDialog::OnDisabled()
{
    Profile::InventoryItemCountChangedEvent.RemoveAllOf(this);
}

void CityQuestDialog::Show(CityQuestPtr data, bool tutorial)
{
    Dialog::Show();
    TutorialMode = tutorial;
    _Data = std::move(data);
    _ItemID.reset();
    // The window may have been left in the middle of a turn, so the hold, the page and the chosen
    // item are all put back to their starting state.
    _Hold->Release();
    PanelAnim->JumpToStart();
    // Marks this quest as the open one: GetLastCityQuestData finds it by this slot.
    Profile::CityQuestsData().LastMapLocationIndex = _Data->MapLocationIndex;
    PlayOpening(Anim, {this, [this] { TutorialShowedEvent.Raise(); }});
    TopDialog::Instance->Hide();
    Setup();
}

void CityQuestDialog::Setup()
{
    const CityQuestConfig& config = _Data->Config();
    SetupButtons();
    Title->SetText(Localization::GetCityQuest(config.TitleID));
    Description->SetText(Localization::GetCityQuest(config.DescriptionID));
    Sign->Picture = QuestArt::Sign(config.ID);
    ShowAward(Experience, config.Experience);
    ShowAward(Badges, config.Badges);
    ShowAward(Coins, config.Coins);
    BackButton->SetActive(false);
}

void CityQuestDialog::SetupButtons()
{
    for (int i = 0; i < int(InventoryButtons.size()); ++i)
        InventoryButtons[i]->Setup(_Data->Config().GetItemID(i));
    // The buttons are asked only after all of them have been set up for this quest's items.
    FinishButton->SetActive(
        std::ranges::all_of(InventoryButtons, [](const auto& button) { return button->HaveItem(); }));
}

void CityQuestDialog::OnInventoryClick(int itemID)
{
    // Must be set before SetupPlaces, which finds the item's places through it.
    _ItemID = itemID;
    PanelAnim->PlayForward();
    _Hold->Take();
    ItemDescription->SetText(Localization::Get(StringName::ItemDescription, UIOptions::ColorStartTag,
                                               Localization::GetCityQuestItem(itemID), UIOptions::ColorEndTag));
    InventoryIcon->Picture = QuestArt::Item(itemID);
    ItemCount->SetText(ToText(Profile::CityQuestsData().InventoryAmount.at(itemID)));
    SetupPlaces();
    BuyPanel->SetActive(Profile::Data().ActiveEpisodeIndex >= FirstEpisodeWithPawnshop);
}

CityQuestLocationData& CityQuestDialog::Places() const
{
    // The remainder turns an inventory id back into the item's position in its quest: id 9 is 2 *
    // 4 + 1, so it uses Locations[1]. With no item page open, value() throws.
    return _Data->Locations.at(_ItemID.value() % CityQuestsConfig::ItemsPerQuest);
}

void CityQuestDialog::SetupPlaces()
{
    const CityQuestLocationData& places = Places();
    // Forgets the card chosen for the previous item. If LocationIndex matches no visible card,
    // nothing is selected.
    _LastSelectedLocationPanel = nullptr;
    for (int i = 0; i < int(LocationPanels.size()); ++i)
    {
        const Ref<UILocationPanel> card = LocationPanels[i];
        // An item may have fewer places than there are cards, and the spare cards are hidden.
        card->Owner()->SetActive(i < int(places.Locations.size()));
        if (!card->Owner()->IsActiveSelf())
            continue;
        card->Setup(places.Locations[i], Owner(), *_ItemID);
        if (i == places.LocationIndex)
            (_LastSelectedLocationPanel = card)->Select(true);
        else
            card->Deselect(true);
    }
}

void CityQuestDialog::OnLocationSelect(Ref<UILocationPanel> panel)
{
    // The old card is deselected first, so clicking the card that is already selected leaves it
    // selected.
    if (_LastSelectedLocationPanel)
        _LastSelectedLocationPanel->Deselect(false);
    _LastSelectedLocationPanel = panel;
    panel->Select(false);
    // Card i shows place i, so the card's position is the index to store. It is kept in the quest,
    // and SetupPlaces selects the same card next time.
    Places().LocationIndex = int(std::ranges::find(LocationPanels, panel) - LocationPanels.begin());
}

void CityQuestDialog::InventoryItemCountChangedHandler(int itemID, int itemCount)
{
    // An empty _ItemID equals no id, so on the first page every change is ignored here. On an
    // item's page, only gaining that very item turns back.
    if (itemCount <= 0 || itemID != _ItemID)
        return;
    SetupButtons();
    Back();
}

void CityQuestDialog::OnBack()
{
    Sound::Play(SoundName::Click);
    Back();
}

void CityQuestDialog::Back()
{
    _ItemID.reset();
    PanelAnim->PlayBackward();
    BackButton->SetActive(false);
    _Hold->Take();
}

void CityQuestDialog::OnInventoryBuy()
{
    Sound::Play(SoundName::Click);
    InventoryBuyItemDialog::Instance->Show(_ItemID.value());
}

bool CityQuestDialog::HasOnTopWindows() const
{
    return InventoryBuyItemDialog::Instance->IsVisible();
}

void CityQuestDialog::CloseDialog()
{
    // The purchase window lies on top and works for this page's item, so this window stays open
    // beneath it.
    if (HasOnTopWindows())
        return;
    Sound::Play(SoundName::Click);
    TopDialog::Instance->Show();
    // -1 matches no slot, so no quest counts as open any more.
    Profile::CityQuestsData().LastMapLocationIndex = -1;
    PlayClosing(Anim, {this, &Dialog::Hide});
}

void CityQuestDialog::OnFinish()
{
    Sound::Play(SoundName::Click);
    TutorialFinishEvent.Raise();
    TopDialog::Instance->Show();
    PlayClosing(Anim, {this, [this] {
                           // The quest is completed only after the closing animation, and before
                           // Hide.
                           EpisodeMapDialog::Instance->CompleteQuest(_Data);
                           Hide();
                       }});
}
}
