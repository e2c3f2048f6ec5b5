/*
 * Runs the editing of the active room: it offers the next step, takes payment, records progress
 * and has the scene show the change. A click on a spot's button opens one of two panels, whose
 * events come back to the handlers here. After a fix or a purchase the handler releases the spot's
 * button, and the scene's closing callback runs CreateButtons again to offer what comes next.
 * Buttons are pooled, and their Active flag, not their visibility, tells which are taken.
 */
#include "Scripts/Features/Customization/CustomizationLocationDialog.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunReset.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/Customization/CustomizationScene.h"
#include "Scripts/Shop/Products/ShopPanel.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/UI/Adaptation/UILayout.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
namespace
{
constexpr float PanelGap = 8;
constexpr float NarrowFixPanelMargin = 240;
constexpr float NarrowObjectsPanelMargin = 220;

// Puts back the two margins that InitMargins overwrites. The horizontal ones are not changed by
// it.
const RunReset RestoreMargins([] {
    CustomizationLocationDialog::FixPanelVerticalMargin = NarrowFixPanelMargin;
    CustomizationLocationDialog::ObjectsPanelVerticalMargin = NarrowObjectsPanelMargin;
});

const std::vector<CustomizationGroupConfig>& Groups()
{
    // Active is looked up on each call, so the helpers follow the room chosen last.
    return DataBase::MetagameConfig().GetCustomizationLocation(Profile::CustomizationData().Active).Groups;
}

CustomizationGroupData& ProgressOf(int groupID)
{
    // GroupIDs must run from 1 in list order, so group 1 is at index 0. An ID outside the list
    // throws.
    return Profile::CustomizationData().ActiveLocation().Groups.at(groupID - 1);
}

const CustomizationContent::Layer* CleanRepairLayer(int groupID)
{
    const auto* group = CustomizationScene::Instance->ActiveContent().GetGroup(groupID);
    // Null, for a missing group or layer, is accepted by AddButton as an anchor.
    return group ? group->GetCleanRepairLayer() : nullptr;
}

const CustomizationContent::Layer* ObjectLayer(int groupID, int objectID)
{
    if (objectID <= 0)
    {
        Log::Error("Unkown object <{0}>", objectID);
        return nullptr;
    }
    const auto* group = CustomizationScene::Instance->ActiveContent().GetGroup(groupID);
    return group ? group->GetLayer(objectID) : nullptr;
}

// Opens the shop for a player who is short of coins.
bool TryPay(int price, const std::string& what)
{
    // Having exactly the price is enough: 50 coins pay for 50 and leave 0. On false nothing has
    // been taken, and the caller must stop before it records any progress.
    if (Profile::Coins() < price)
    {
        TopDialog::Instance->ShowPanel(TopDialog::PanelType::Shop);
        return false;
    }
    Profile::ChangeCoins(-price, EnumName(Profile::CustomizationData().Active), what);
    return true;
}
}

void CustomizationLocationDialog::InitMargins()
{
    // Worked out from the constants rather than the current margins, so a second call does not
    // shrink them again. A scale of 1.25 would turn 240 into 192.
    const float scale = Globals::WideScreen ? UILayout::WideScale : 1;
    FixPanelVerticalMargin = NarrowFixPanelMargin / scale;
    ObjectsPanelVerticalMargin = NarrowObjectsPanelMargin / scale;
}

void CustomizationLocationDialog::OnCreated()
{
    if (IsDuplicate())
        Log::Error("CustomizationLocationDialog::Instance exist");
    Dialog::OnCreated();
    // TutorialButton takes the front of the list, so one button has to exist before any is asked
    // for.
    SpawnButton();
    CleanRepairPanel->ClickEvent = {this, &CustomizationLocationDialog::CleanRepairHandler};
    ObjectsPanel->BuyEvent = {this, &CustomizationLocationDialog::BuyHandler};
    ObjectsPanel->SelectEvent = {this, &CustomizationLocationDialog::SelectHandler};
}

void CustomizationLocationDialog::OnStarted()
{
    SetupTopDialog();
    Show();
}

void CustomizationLocationDialog::SetupTopDialog()
{
    using enum TopDialog::ElementName;
    for (const TopDialog::ElementName element : {Player, Badge, Energy, Diamonds})
        TopDialog::Instance->GetElement(element)->SetActive(false);
    ShopPanel::Instance->MakeCenterAligned();
    ShopPanel::Instance->OnlyHidePanelOnClose = true;
}

// The two views

void CustomizationLocationDialog::Show()
{
    Dialog::Show();
    // The dialog starts in the bare view, so the flag and the top panel are both set back without
    // playing the hiding animation.
    _ShowButtons = false;
    TopPanelAnim->JumpToStart();
    CustomizationScene::Instance->ShowFullscreen();
    BlackDialog::FadeIn({this, &CustomizationLocationDialog::AppearedHandler});
}

void CustomizationLocationDialog::AppearedHandler()
{
    if (Profile::Data().Tutorial != int(TutorialName::CustomizationSelect))
        return;
    // The buttons come first, because the tutorial step may point at one of them.
    ShowButtons();
    TutorialDialog::Instance->Show(TutorialName::CustomizationLocation);
}

void CustomizationLocationDialog::OnFullscreen()
{
    Sound::Play(SoundName::Click);
    ShowButtons();
}

void CustomizationLocationDialog::ShowButtons()
{
    // The flag is flipped first and then names the view to go to. Both the fullscreen button and
    // the tutorial come through here.
    _ShowButtons = !_ShowButtons;
    if (!_ShowButtons)
        return HideUI();
    // HideUI leaves the buttons marked as taken, and AddButton skips a spot that has a taken
    // button. Clearing them all first lets every button be placed anew, with the next step, if
    // there is one, on the front button that the tutorial uses.
    RemoveButtons();
    CreateButtons();
    ShowUI();
}

void CustomizationLocationDialog::ShowUI()
{
    TopPanelAnim->PlayForward();
    TopDialog::Instance->Show();
}

void CustomizationLocationDialog::HideUI()
{
    TopPanelAnim->PlayBackward();
    for (const auto& button : _Buttons)
        if (button->Active)
            button->Hide();
    CleanRepairPanel->Hide();
    ObjectsPanel->Hide();
    TopDialog::Instance->Hide();
}

void CustomizationLocationDialog::CloseDialog()
{
    // While a message or the shop is open, the request to close is ignored.
    if (MessageBoxDialog::Instance->IsVisible() || ShopPanel::Instance->IsVisible())
        return;
    Sound::Play(SoundName::Click);
    if (_ShowButtons)
        HideUI();
    BlackDialog::FadeOut({this, &CustomizationLocationDialog::ClosedHandler});
}

void CustomizationLocationDialog::ClosedHandler()
{
    RemoveButtons();
    Hide();
    // CleanRepairHandler turns the arrow on after a free fix, so the arrow itself records which
    // way out to take.
    if (ParentArrow->IsActiveSelf())
        CleanupLoader::LoadLobby(false, false);
    else
        SceneManager::Load(SceneName::CustomizationPreview);
}

// Action buttons. A spot has at most one.

void CustomizationLocationDialog::CreateButtons()
{
    // Stops at the lowest level with something to do, and within a level fixing goes before
    // furnishing. If level 1 is done and level 2 has one spot to repair and another to furnish,
    // only the repair is offered.
    for (int step = 1; step <= DataBase::MetagameConfig().MaxPlayerLevel(); ++step)
        if (FindCleanRepair(step) || FindNewObject(step))
            break;
    FindSwitchObjects();
}

bool CustomizationLocationDialog::FindCleanRepair(int step)
{
    for (const CustomizationGroupConfig& group : Groups())
        if (group.RequredLevel == step && group.HasCleanRepairItem() && !ProgressOf(group.GroupID).Fixed)
        {
            const CustomizationContent::Layer* layer = CleanRepairLayer(group.GroupID);
            // Without a layer to judge by, the button offers cleaning.
            AddButton(group, layer && layer->IsRepair() ? ButtonName::Repair : ButtonName::Clean, layer);
            return true;
        }
    return false;
}

bool CustomizationLocationDialog::FindNewObject(int step)
{
    for (const CustomizationGroupConfig& group : Groups())
    {
        const CustomizationGroupData& progress = ProgressOf(group.GroupID);
        const CustomizationItemConfig* first = group.GetFirstItem();
        // Spots that never needed fixing count as fixed from the start, so they pass here too. The
        // button is placed by the spot's first object, although it is not bought yet.
        if (group.RequredLevel == step && first && progress.Fixed && progress.ObjectIDs.empty())
        {
            AddButton(group, ButtonName::NewObject, ObjectLayer(group.GroupID, first->ObjectID));
            return true;
        }
    }
    return false;
}

void CustomizationLocationDialog::FindSwitchObjects()
{
    for (const CustomizationGroupConfig& group : Groups())
    {
        const CustomizationGroupData& progress = ProgressOf(group.GroupID);
        // Changing needs something bought and at least two objects to choose from.
        if (progress.ObjectIDs.empty() || group.GetItemObjectCount() < 2)
            continue;
        // If no object is standing there, the first one bought gives the button its place.
        const int objectID = progress.ObjectID != 0 ? progress.ObjectID : progress.ObjectIDs.front();
        AddButton(group, ButtonName::Change, ObjectLayer(group.GroupID, objectID));
    }
}

void CustomizationLocationDialog::AddButton(const CustomizationGroupConfig& group, ButtonName name,
                                            const CustomizationContent::Layer* anchor)
{
    // Keeps a spot to one button. CreateButtons can therefore run again while other buttons are
    // still up, and a spot that has just got its next step is not given a change button as well.
    if (GetActiveButton(group.GroupID))
        return;
    // Without a layer the offset counts from the room's centre. The sum is in the room's own
    // coordinates and is turned into a world position below.
    const Vec2 spot = (anchor ? Vec2(anchor->X, anchor->Y) : Vec2(0)) + group.UIOffset;
    const Ref<UICustomizationButton> button = GetButton();
    button->Owner()->SetWorldPosition(CustomizationScene::Instance->ActiveContent().GO->LocalToWorld(spot));
    button->Show(group.GroupID, name);
}

Ref<UICustomizationButton> CustomizationLocationDialog::GetActiveButton(int groupID) const
{
    for (const auto& button : _Buttons)
        if (button->Active && button->GroupID == groupID)
            return button;
    return nullptr;
}

Ref<UICustomizationButton> CustomizationLocationDialog::GetButton()
{
    // Takes the first free button, and the pool grows only when all are taken.
    for (const auto& button : _Buttons)
        if (!button->Active)
            return button;
    return SpawnButton();
}

Ref<UICustomizationButton> CustomizationLocationDialog::SpawnButton()
{
    const Ref<UICustomizationButton> button = _Buttons.emplace_back(Instantiate(ButtonTemplate, ButtonsRoot));
    button->OnClickEvent = {this, &CustomizationLocationDialog::OnClickHander};
    button->Owner()->SetActive(false);
    return button;
}

// The button is gone before the room has finished changing, which is when it may be taken again.
void CustomizationLocationDialog::ReleaseButton(int groupID)
{
    const Ref<UICustomizationButton> button = GetActiveButton(groupID);
    if (!button)
        return Log::Error("Button for group <{0}> not found.", groupID);
    // Frees the button for reuse and lets AddButton serve this spot again.
    button->Active = false;
    button->Hide();
}

void CustomizationLocationDialog::RemoveButtons()
{
    for (const auto& button : _Buttons)
    {
        // Switches the buttons off directly instead of through Hide, since they may be placed anew
        // right away.
        button->Active = false;
        button->Owner()->SetActive(false);
    }
}

// Panels

void CustomizationLocationDialog::OnClickHander(Ref<UICustomizationButton> button)
{
    const Vec2 position = button->Owner()->Position;
    if (button->OffersObjects())
    {
        // A second click on the same button closes its panel. Opening one panel hides the other,
        // so the two do not stay open together.
        if (ObjectsPanel->IsOpenFor(button->GroupID))
            return ObjectsPanel->Hide();
        PlacePanel(ObjectsPanel->Owner(), position, {ObjectsPanelHorizontalMargin, ObjectsPanelVerticalMargin});
        ObjectsPanel->Show(button->GroupID);
        return CleanRepairPanel->Hide();
    }
    if (CleanRepairPanel->IsOpenFor(button->GroupID))
        return CleanRepairPanel->Hide();
    PlacePanel(CleanRepairPanel->Owner(), position, {FixPanelHorizontalMargin, FixPanelVerticalMargin});
    CleanRepairPanel->Show(button->Name() == ButtonName::Clean, button->GroupID);
    ObjectsPanel->Hide();
}

// On the side of the button that faces the middle of the screen.
void CustomizationLocationDialog::PlacePanel(Node panel, Vec2 button, Vec2 margins) const
{
    // Take a button at (200, 300), a panel of 300 by 200 and margins of 70 and 240. The button is
    // right of the middle, so the panel goes left: its centre is at x 200 - (70 + 150) = -20, and
    // y is held to 240.
    const Vec2 half = panel->Size() / 2.0f;
    const float side = button.x >= 0 ? -1.0f : 1.0f;
    const Vec2 beside{button.x + side * (margins.x + half.x), std::clamp(button.y, -margins.y, margins.y)};
    const Rect area = PanelArea->WorldRect();
    // The centre stays half a panel away from each edge, which needs an area at least as large as
    // the panel. A corner button whose top is at -300 then lifts a panel 200 tall to -300 + 100 +
    // 8 = -192, but not past the area's top.
    Vec2 place = glm::clamp(beside, area.Min + half, area.Max - half);
    // The corner buttons are at the bottom, so the panel goes up.
    for (const Node& corner : CornerButtons)
        if (const Rect button = corner->WorldRect(); !Rect::Around(place, 2.0f * half).Intersection(button).IsEmpty())
            place.y = std::min(button.Max.y + half.y + PanelGap, area.Max.y - half.y);
    panel->Position = place;
    panel->BringToFront();
}

void CustomizationLocationDialog::CleanRepairHandler(int groupID)
{
    const CustomizationItemConfig* item = Groups().at(groupID - 1).GetCleanRepairItem();
    if (!item)
        return;
    // Checked before paying, so a repeated event cannot charge for the same spot twice.
    if (ProgressOf(groupID).Fixed)
        return Log::Error("Already fixed <{0}>", groupID);
    if (item->CoinCost <= 0)
        ParentArrow->SetActive(true);
    else if (!TryPay(item->CoinCost, ToText(groupID)))
        return;

    // Progress is recorded only once the payment has gone through or the fix is free.
    ProgressOf(groupID).Fixed = true;
    // Must come before the animation's callback. With the old button still taken, AddButton would
    // skip this spot and its first object would not be offered.
    ReleaseButton(groupID);
    CleanRepairPanel->Hide();
    CustomizationScene::Instance->ShowHideCleanRepairGroup(groupID,
                                                           {this, &CustomizationLocationDialog::EndAnimationCallback});
}

void CustomizationLocationDialog::BuyHandler(int groupID, int objectID)
{
    const CustomizationItemConfig* item = Groups().at(groupID - 1).GetItem(objectID);
    if (!item)
        return;
    CustomizationGroupData& progress = ProgressOf(groupID);
    if (Contains(progress.ObjectIDs, objectID))
        return Log::Error("Already have object <{0}> in group <{1}>", objectID, groupID);
    // A locked premium object leads to the lootbox offer before any coins are touched.
    if (item->Premium && !Contains(progress.AvailablePremiumIDs, objectID))
        return OfferLootboxes();
    if (!TryPay(item->CoinCost, Format("{0}:{1}", groupID, objectID)))
        return;

    progress.ObjectIDs.push_back(objectID);
    // A bought object leaves the unlocked list, so it is not in both.
    std::erase(progress.AvailablePremiumIDs, objectID);
    ReleaseButton(groupID);
    ObjectsPanel->Hide();
    CustomizationScene::Instance->ShowObject(groupID, objectID,
                                             {this, &CustomizationLocationDialog::EndAnimationCallback}, false);
    // Both results go by ObjectID, not by the list of bought objects. This method does not set
    // ObjectID itself, so they are worked out after ShowObject.
    Profile::CustomizationData().ActiveLocation().UpdateNotificationCounters();
    Profile::CustomizationData().UpdateDecreaseTime();
}

void CustomizationLocationDialog::SelectHandler(int groupID, int objectID)
{
    // Choosing the object that already stands there changes nothing, so the scene and the bonus
    // are left alone.
    if (ProgressOf(groupID).ObjectID == objectID)
        return;
    CustomizationScene::Instance->ShowObject(groupID, objectID, {}, true);
    // Objects can differ in the seconds they take off, so a swap needs the sum made anew.
    Profile::CustomizationData().UpdateDecreaseTime();
}

void CustomizationLocationDialog::OfferLootboxes()
{
    // Declining just closes the matter. Accepting scrolls the shop to its end and then opens it.
    const auto answered = [](bool toShop) {
        if (!toShop)
            return;
        ShopPanel::Instance->ScrollToEnd();
        TopDialog::Instance->ShowPanel(TopDialog::PanelType::Shop);
    };
    MessageBoxDialog::Instance->Show(Localization::Get(StringName::LootboxTitle), Localization::Get(StringName::Shop),
                                     Localization::Get(StringName::LootboxMessage), {this, answered},
                                     {.Cancel = true, .Icon = GiftSprite});
}
}
