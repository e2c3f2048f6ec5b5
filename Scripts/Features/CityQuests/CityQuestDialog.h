// A quest's window. Its first page tells the story and shows the four things that are needed; a missing one leads to
// the second page, with the places where it can be searched for. With all four in hand the quest can be finished.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/Features/CityQuests/CityQuestsData.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class InputHold;
class UIInventoryButton;
class UILocationPanel;

class CityQuestDialog : public Singleton<CityQuestDialog, Dialog>
{
public:
    Ref<SimpleAnimationComponent> Anim;
    // Forward turns to the item's page.
    Ref<SimpleAnimationComponent> PanelAnim;

    Ref<Label> Title;
    Ref<Label> Description;
    Ref<Image> Sign;
    std::vector<Ref<UIInventoryButton>> InventoryButtons;
    // Each is hidden, with the object that holds it, when the quest pays none.
    Ref<Label> Experience;
    Ref<Label> Badges;
    Ref<Label> Coins;
    Node FinishButton;

    Ref<Label> ItemDescription;
    Ref<Image> InventoryIcon;
    Ref<Label> ItemCount;
    std::vector<Ref<UILocationPanel>> LocationPanels;
    Node BuyPanel;
    Node BackButton;

    Event<> TutorialShowedEvent;
    Event<> TutorialSecondPanelShowedEvent;
    Event<> TutorialFinishEvent;

    using Dialog::Show;
    void Show(CityQuestPtr data, bool tutorial);
    void CloseDialog() override;
    bool HasOnTopWindows() const;

    void OnInventoryClick(int itemID);
    void OnLocationSelect(Ref<UILocationPanel> panel);
    Ref<UILocationPanel> SelectedLocation() const { return _LastSelectedLocationPanel; }
    void OnBack();
    void OnInventoryBuy();
    void OnFinish();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Setup();
    void SetupButtons();
    void SetupPlaces();
    CityQuestLocationData& Places() const;
    void Back();
    void InventoryItemCountChangedHandler(int itemID, int itemCount);

    Ref<InputHold> _Hold;
    CityQuestPtr _Data;
    // The item whose page is open.
    std::optional<int> _ItemID;
    Ref<UILocationPanel> _LastSelectedLocationPanel;
};
}
