/*
 * Takes the player through the first city quest: the badge counter, the marker, the missing item,
 * the search for it, the handover and the next case. The steps share the quest data in the profile
 * and the quest window, which OpenQuest() brings up when needed. Since the player may come back
 * with the quest at a different stage, the steps check the data or the screen before they point at
 * anything. A step that no longer applies is counted with Hide(), and one whose time has not come
 * is put off with Decline().
 */
#include "Scripts/Story/Tutorial/QuestSteps.h"

#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/CityQuests/CityQuestDialog.h"
#include "Scripts/Features/CityQuests/UICityQuestButton.h"
#include "Scripts/Features/CityQuests/UIInventoryButton.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Map/UICaseButton.h"
#include "Scripts/Story/Map/UILocationPanel.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
namespace
{
// Index of the item that the player is sent to find, both in InventoryAmount and among the
// window's InventoryButtons.
constexpr int MissingItem = 1;

// The first quest is the tutorial's, and lacks nothing but the one item. It is otherwise only in a save that has been
// tampered with, whose player must not be held to a quest that they cannot finish.
bool HasTutorialQuest()
{
    const CityQuestsData& quests = Profile::CityQuestsData();
    if (quests.CityQuests.empty() || quests.CityQuests.front()->Config().GetItemID(0) != 0)
        return false;
    // The missing item may have any amount. If a quest had three items, amounts of 1, 0, 1 would
    // pass and so would 1, 4, 1, but 1, 1, 0 would fail, because the tutorial helps with no other
    // item.
    for (int item = 0; item < CityQuestsConfig::ItemsPerQuest; ++item)
        if (item != MissingItem && quests.InventoryAmount.at(item) == 0)
            return false;
    return true;
}

bool HasItemToFind()
{
    // False both when the quest is absent and when everything has been found, so a caller that
    // needs to tell the two apart has to ask HasTutorialQuest() as well.
    return HasTutorialQuest() && !Profile::CityQuestsData().HasAllTutorialItems();
}
}

void Tutorial_15::Show()
{
    TopDialog::Instance->Show(true);
    Lock(EpisodeMapDialog::Instance);
    Explain("t_28", Around(TopDialog::Instance->GetElement(TopDialog::ElementName::Badge)));
}

void Tutorial_16::Show()
{
    EpisodeMapDialog::Instance->ShowCity();
    Profile::CityQuestsData().GenerateTutorialQuest();
    Lock(EpisodeMapDialog::Instance);
    Explain("t_29");
}

void Tutorial_17::Show()
{
    const Ref<EpisodeMapDialog> map = EpisodeMapDialog::Instance;
    const Ref<UICityQuestButton> marker = map->CityQuestButtons.front();
    map->ShowCity();
    // A marker that is off cannot be tapped, so the step is counted and passed over instead of
    // waiting for a click.
    if (!marker->Owner()->IsActive())
        return Hide();
    Lock(map);
    PointAt("t_30", Around(marker->Owner()));
    Hook(marker->OnTutorialClickEvent, [this](CityQuestPtr quest) {
        Leave([this, quest] {
            // Hooked before Show(), so the event is not missed. The step is counted only once the
            // window is up, and a step that follows finds it open.
            Hook(CityQuestDialog::Instance->TutorialShowedEvent, [this] { Hide(); });
            CityQuestDialog::Instance->Show(quest, true);
        });
    });
}

// Runs the action once the window is up: at once if it is already visible, as no event would come,
// otherwise on its show event. The list of quests must not be empty; the callers make sure of that
// through HasTutorialQuest() or HasItemToFind().
void TutorialQuestWindow::OpenQuest(Action then)
{
    const Ref<CityQuestDialog> window = CityQuestDialog::Instance;
    EpisodeMapDialog::Instance->ShowCity();
    Lock(window);
    if (window->IsVisible())
        return then();
    Hook(window->TutorialShowedEvent, std::move(then));
    window->Show(Profile::CityQuestsData().CityQuests.front(), true);
}

void Tutorial_18::Show()
{
    if (HasItemToFind())
        OpenQuest({this, &Tutorial_18::ShowSpotlight});
    else
        Hide();
}

void Tutorial_18::ShowSpotlight()
{
    const Ref<CityQuestDialog> window = CityQuestDialog::Instance;
    const Ref<UIInventoryButton> item = window->InventoryButtons.at(MissingItem);
    KeepClear = {window->Description->Owner()};
    for (const auto& wanted : window->InventoryButtons)
        KeepClear.push_back(wanted->Owner());
    PointAt("t_31", Around(item->Owner()));
    Hook(item->OnTutorialClickEvent, [this, window] {
        // The empty action leaves the ending to the hook below: the step is counted when the
        // second panel shows, which is where the next step goes on.
        Leave([] {});
        Hook(window->TutorialSecondPanelShowedEvent, [this] { Hide(); });
    });
}

void Tutorial_19::Show()
{
    // Only with nothing to search for does the next step follow at once; after a search, the map asks for it.
    if (!HasItemToFind())
    {
        Hide();
        return TutorialDialog::Instance->Show(TutorialName::CityQuestComplete);
    }
    // Tops the energy up to the price of one game, so that the Play button can be used. With a
    // price of 20 and 5 left, 15 are added; with 25 left, the difference is -5 and nothing is
    // taken away.
    if (const int lacking = Profile::EnergyPerGame() - Profile::Energy(); lacking > 0)
        Profile::ChangeEnergy(lacking, "");
    const Ref<CityQuestDialog> window = CityQuestDialog::Instance;
    // Asked before OpenQuest(), which would itself bring the window up. A window already open is
    // taken to be on its second panel; one opened here still needs the click on the item to get
    // there.
    if (window->IsVisible())
        return OpenQuest({this, &Tutorial_19::ShowSpotlight});
    OpenQuest([this, window] {
        Hook(window->TutorialSecondPanelShowedEvent, [this] { ShowSpotlight(); });
        window->OnInventoryClick(MissingItem);
    });
}

// All the cards are lit, and the hand is on the Play button of whichever is selected.
void Tutorial_19::ShowSpotlight()
{
    const Ref<CityQuestDialog> window = CityQuestDialog::Instance;
    window->BackButton->SetActive(false);
    std::vector<Node> cards;
    for (const Ref<UILocationPanel>& card : window->LocationPanels)
    {
        cards.push_back(card->Owner());
        // Play on any of the cards ends the step, and the hooks on the others are dropped by
        // Setup().
        Hook(card->TutorialPlayEvent, [this] { Leave(); });
    }
    // The page's heading says what is looked for.
    KeepClear = {window->ItemDescription->Owner(), window->InventoryIcon->Owner(), window->Title->Owner()};
    PointAt("t_32", Around(cards), [window] { return window->SelectedLocation()->PlayButton->WorldRect(); });
}

void Tutorial_20::Show()
{
    // Without the tutorial's quest this step could not be done later either, so it is counted.
    // With the item still to be found it is only put off.
    if (!HasTutorialQuest())
        return Hide();
    if (!Profile::CityQuestsData().HasAllTutorialItems())
        return Decline();
    OpenQuest([this] {
        PointAt("t_33", Around(CityQuestDialog::Instance->FinishButton));
        Hook(CityQuestDialog::Instance->TutorialFinishEvent, [this] { Leave(); });
    });
}

void Tutorial_21::Setup()
{
    // Lock() releases the screen but not the button, whose own flag is cleared here. The map may
    // not exist yet, because the steps are also set up when the tutorial dialog is created.
    if (EpisodeMapDialog::Instance)
        EpisodeMapDialog::Instance->CaseButton->TutorialMode = false;
    TutorialSpotlight::Setup();
}

void Tutorial_21::Show()
{
    const EpisodeData* next = Profile::GetNextEpisode();
    if (!next || next->EpisodeState != EpisodeState::Opened)
        return Decline();
    const Ref<UICaseButton> button = EpisodeMapDialog::Instance->CaseButton;
    button->TutorialMode = true;
    button->Arrow->SetActive(false);
    Lock(EpisodeMapDialog::Instance);
    PointAt("t_34", Around(button->Owner()));
    Hook(button->TutorialClickEvent, [this] { Leave(); });
}
}
