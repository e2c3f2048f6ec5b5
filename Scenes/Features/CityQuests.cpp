/*
 * Builds the quest window, the window for buying an item and the full-screen inventory shop. The
 * quest window has two pages side by side: one with the quest and its required items, one with an
 * item and the locations for it. A clip slides from the first to the second. The builders hand
 * their widgets to the dialogs, and the order in which they are added to the lists is the index
 * that the scripts get.
 */
#include "Scenes/Features/CityQuests.h"

#include "Scenes/Story/Map/LocationCard.h"
#include "Scenes/Story/Map/MapButtons.h"
#include "Scripts/Features/CityQuests/CityQuestDialog.h"
#include "Scripts/Features/CityQuests/InventoryBuyItemDialog.h"
#include "Scripts/Features/CityQuests/InventoryDialog.h"
#include "Scripts/Features/CityQuests/QuestArt.h"
#include "Scripts/Features/CityQuests/UIInventoryButton.h"
#include "Scripts/Story/Map/UILocationPanel.h"

namespace Lanternfold
{
namespace
{
// A tile with an Icon().
Kit::Piece<Image> ItemSlot(Node parent, std::string name, float side)
{
    // The icon takes 0.66 of the side, so a tile of 150 has an icon of 99.
    const auto slot = Kit::Panel(parent, Kit::Skin::Slot).Named(std::move(name)).Size(side);
    Kit::Picture(slot, {}, side * 0.66f).Named("Icon").At(Anchor::Center);
    return slot;
}

Ref<Label> Count(Node slot)
{
    // The text is aligned right in the lower right corner, so a longer number grows inwards over
    // the tile.
    return Kit::Text(slot, "", Kit::Outlined).Size(60, 32).At(Anchor::BottomRight, {-18, 12}).Align(Anchor::Right);
}

Ref<UIInventoryButton> BuildRequirement(Node row, int position)
{
    const auto item = ItemSlot(row, Format("Item{0}", position), 150).With<UIInventoryButton>();
    item->Button = Kit::ButtonOf(item.OnClick(item, &UIInventoryButton::OnClick));
    // With a white tint a disabled item keeps its full colours.
    item->Button->DisabledTint = Color::White;
    item->Icon = item.Icon();
    const auto check =
        Kit::Picture(item, Kit::Decor::Circle, 50).Tint(Kit::Colors::Green).At(Anchor::BottomRight, {-4, 4});
    // The tick is a child of the green circle, so showing or hiding Check covers both.
    Kit::Picture(check, Kit::Glyph("check"), 36).At(Anchor::Center);
    item->Check = check;
    // The magnifier sits in the same corner as the check and would cover it, so the item's script
    // should show one of them at a time.
    item->Magnifier = Kit::Picture(item, MapArt("search"), 62).At(Anchor::BottomRight, {2, -2});
    Kit::Bob(item->Magnifier, {0, 5});
    return item;
}

Node BuildQuestPage(Ref<CityQuestDialog> dialog, Node pages)
{
    const auto page = Kit::Box(pages, "QuestPage");
    const auto note = Kit::Panel(page, Kit::Skin::Paper).Dock(Anchor::Top, 160);
    dialog->Sign = Kit::Picture(note, {}, 104).At(Anchor::Left, {30, 2});
    dialog->Description = Kit::Text(note, "", Kit::Ink).Fill({156, 20, 30, 22}).Align(Anchor::Left);

    // The blocks follow one another by fixed offsets: the note ends at 160, the heading runs from
    // 166 to 202 and the items from 204 to 354. A change in one height moves all that come after
    // it.
    Kit::Text(page, StringName::Requirements, Kit::Heading).Dock(Anchor::Top, 36, {0, 166, 0, 0});
    const auto items = Kit::Row(page, 20).Dock(Anchor::Top, 150, {0, 204, 0, 0});
    for (int position = 0; position < CityQuestsConfig::ItemsPerQuest; ++position)
        dialog->InventoryButtons.push_back(BuildRequirement(items, position));

    const auto foot = Kit::Row(page, 6).Dock(Anchor::Bottom, 80, {0, 0, 0, 4});
    Kit::Text(foot, StringName::QuestReward, Kit::Heading).FontSize(24).Size(130, 60);
    // Caption() ends the chain, so the dialog keeps the chip's label and not the chip. The same
    // goes for Badges and Coins, and for Cost in the buying window.
    dialog->Experience = Kit::Chip(foot, Kit::Icon("experience")).Width(140).Caption();
    dialog->Badges = Kit::Chip(foot, Kit::Icon("badge")).Width(124).Caption();
    dialog->Coins = Kit::Chip(foot, Kit::Icon("coin")).Width(150).Caption();
    dialog->FinishButton =
        Kit::PrimaryButton(foot, StringName::FinishCaption).Width(230).OnClick(dialog, &CityQuestDialog::OnFinish);
    return page;
}

Node BuildItemPage(Ref<CityQuestDialog> dialog, Node pages)
{
    const auto page = Kit::Box(pages, "ItemPage");
    const auto head = Kit::Row(page, 16).Dock(Anchor::Top, 116, {0, 6, 0, 0});
    const auto slot = ItemSlot(head, "Item", 116);
    dialog->InventoryIcon = slot.Icon();
    dialog->ItemCount = Count(slot);
    dialog->ItemDescription = Kit::Text(head, "", Kit::Title).FontSize(30).Size(560, 100).Align(Anchor::Left);

    // The row is as high as a location card and starts at 132, below the head, which ends at 6 +
    // 116 = 122.
    const auto cards = Kit::Row(page, 14).Dock(Anchor::Top, LocationCardSize.y, {0, 132, 0, 0});
    for (int place = 0; place < CityQuestsConfig::LocationPerQuest; ++place)
        dialog->LocationPanels.push_back(BuildLocationCard(cards));

    dialog->BackButton = Kit::TextButton(page, StringName::BackCaption, Kit::Tone::Blue, Kit::Glyph("back"))
                             .Width(200)
                             .At(Anchor::BottomLeft, {8, 6})
                             .OnClick(dialog, &CityQuestDialog::OnBack);
    const auto offer = Kit::Row(page, 14, Anchor::Right).Size(580, 80).At(Anchor::BottomRight, {-8, 4});
    Kit::Text(offer, StringName::InventoryShopHint, Kit::Small).Size(360, 70).Align(Anchor::Right);
    Kit::PriceButton(offer, StringName::Buy).Width(190).OnClick(dialog, &CityQuestDialog::OnInventoryBuy);
    // BuyPanel is the whole row, so hiding it removes the hint and the button together.
    dialog->BuyPanel = offer;
    return page;
}

void BuildQuestWindow(Node parent)
{
    // The window and the clip share this width. A smaller shift would leave part of the outgoing
    // page in view.
    constexpr float Width = 900;
    auto [dialog, body] = Kit::Window<CityQuestDialog>(parent, {.Size = {Width, 550}, .Title = ""});
    dialog->Title = body.Title;
    const auto pages = Kit::Box(body, "Pages");
    // Clips the pages to this box; without it, the page that is pushed aside would be drawn
    // outside the window.
    pages->Masks = true;
    const Node quest = BuildQuestPage(dialog, pages), item = BuildItemPage(dialog, pages);
    // In 0.35 the quest page goes from 0 to -900 while the item page comes from 900 to 0. Equal
    // distances over equal times keep the pages edge to edge.
    dialog->PanelAnim = Kit::Animate(pages, Clip()
                                                .Animate(quest, Property::OffsetX, {{0, 0}, {0.35f, -Width}})
                                                .Animate(item, Property::OffsetX, {{0, Width}, {0.35f, 0}}));
}

void BuildBuyWindow(Node parent)
{
    auto [dialog, body] = Kit::Window<InventoryBuyItemDialog>(parent, {.Size = {520, 420}, .Title = ""});
    dialog->Title = body.Title;
    const auto stand = Kit::Box(body, "Stand").Size(190).At(Anchor::Top, {0, -20});
    // The rays are added before the picture and are larger, 330 against 160, so they shine out
    // from behind it.
    Kit::Rays(stand, 330);
    dialog->Picture = Kit::Picture(stand, {}, 160).At(Anchor::Center);
    dialog->Cost = Kit::PriceButton(body)
                       .Named("Buy")
                       .At(Anchor::Bottom, {0, 8})
                       .OnClick(dialog, &InventoryBuyItemDialog::OnBuy)
                       .Caption();
}
}

void BuildCityQuests(Node parent)
{
    BuildQuestWindow(parent);
    BuildBuyWindow(parent);
}

void BuildInventory(Node parent)
{
    auto [dialog, body] = Kit::FullScreen<InventoryDialog>(
        parent, {.Backdrop = Kit::Backdrops::Wall, .Title = StringName::InventoryShop, .Hidden = true});
    dialog->Scroll =
        Kit::ScrollList(Kit::Box(body).Size(900, 668).At(Anchor::Top), {.Spacing = 2, .Padding = {0, 6, 0, 14}});
    for (int type = 0; type < CityQuestsConfig::QuestTypeCount; ++type)
    {
        const auto shelf = Kit::Row(Kit::Panel(dialog->Scroll->Content, Kit::Skin::Plate).Size(880, 180), 16);
        const auto medal = Kit::Picture(shelf, MapArt("medal"), 140);
        Kit::Picture(medal, QuestArt::Sign(CityQuestType(type)), 88).At(Anchor::Center);
        for (int position = 0; position < CityQuestsConfig::ItemsPerQuest; ++position)
        {
            // Items are numbered through all types: position 1 of type 2 is 2 * ItemsPerQuest + 1.
            // Counts are added in the same order, so InventoryItemCount can be indexed by item
            // number.
            const int item = type * CityQuestsConfig::ItemsPerQuest + position;
            const auto slot = ItemSlot(shelf, Format("Item{0}", item), 146);
            // The init-capture copies the structured binding into the handler. OnClick returns the
            // slot, so its icon can be set in the same statement.
            slot.OnClick(dialog, [dialog = dialog, item] { dialog->OnClick(item); }).Icon()->Picture =
                QuestArt::Item(item);
            dialog->InventoryItemCount.push_back(Count(slot));
        }
    }
}
}
