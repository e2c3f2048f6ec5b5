// The room editor. It opens on the bare view of the room; in the edit view one button offers the room's next step, and
// every furnished spot has one for changing its object.
#pragma once

#include "Scripts/Features/Customization/CustomizationContent.h"
#include "Scripts/Features/Customization/UICleanRepairPanel.h"
#include "Scripts/Features/Customization/UICustomizationButton.h"
#include "Scripts/Features/Customization/UIObjectsPanel.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class CustomizationLocationDialog : public Singleton<CustomizationLocationDialog, Dialog>
{
public:
    // A panel opens this far beside its button, and no farther than this above or below the middle of the screen.
    static inline float FixPanelVerticalMargin = 240;
    static inline float FixPanelHorizontalMargin = 70;
    static inline float ObjectsPanelVerticalMargin = 220;
    static inline float ObjectsPanelHorizontalMargin = 70;

    Ref<SimpleAnimationComponent> TopPanelAnim;
    Ref<UICleanRepairPanel> CleanRepairPanel;
    Ref<UIObjectsPanel> ObjectsPanel;
    // What the top bar leaves free. Panels stay inside it, and off the buttons in the corners.
    Node PanelArea;
    std::vector<Node> CornerButtons;
    Node ButtonsRoot;
    Template<UICustomizationButton> ButtonTemplate;
    Sprite GiftSprite;
    // Points a new player to the way out after the free first action. That way then leads straight to the map.
    Node ParentArrow;

    // A wide screen is less tall for its width, and the panels keep nearer to the middle.
    static void InitMargins();

    Ref<UICustomizationButton> TutorialButton() const { return _Buttons.front(); }

    void Show() override;
    void CloseDialog() override;
    void OnFullscreen();

private:
    using ButtonName = UICustomizationButton::ButtonName;

    void OnCreated() override;
    void OnStarted() override;
    void SetupTopDialog();
    void AppearedHandler();
    void ClosedHandler();
    void ShowButtons();
    void ShowUI();
    void HideUI();

    void CreateButtons();
    bool FindCleanRepair(int step);
    bool FindNewObject(int step);
    void FindSwitchObjects();
    void AddButton(const CustomizationGroupConfig& group, ButtonName name, const CustomizationContent::Layer* anchor);
    Ref<UICustomizationButton> GetActiveButton(int groupID) const;
    Ref<UICustomizationButton> GetButton();
    Ref<UICustomizationButton> SpawnButton();
    void ReleaseButton(int groupID);
    void RemoveButtons();

    void OnClickHander(Ref<UICustomizationButton> button);
    void PlacePanel(Node panel, Vec2 button, Vec2 margins) const;
    void CleanRepairHandler(int groupID);
    void BuyHandler(int groupID, int objectID);
    void SelectHandler(int groupID, int objectID);
    void OfferLootboxes();
    void EndAnimationCallback() { CreateButtons(); }

    std::vector<Ref<UICustomizationButton>> _Buttons;
    bool _ShowButtons = false;
};
}
