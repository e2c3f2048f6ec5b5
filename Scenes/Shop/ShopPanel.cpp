/*
 * Builds the store panel of the top bar: one scrolling shelf with offers, then a grid of diamonds
 * and coins, then lootboxes. Each builder makes a card, decorates its squeezed face and passes it
 * to AddButton, which turns the card into a UIShopButton and appends it to the panel's Buttons.
 * The order of the calls is therefore both the order on the shelf and the order in Buttons.
 */
#include "Scripts/Shop/Products/ShopPanel.h"

#include "Engine/Render/Screen.h"
#include "Scenes/Shop/Shop.h"
#include "Scenes/Shop/Wares.h"
#include "Scripts/Shop/Products/UIShopButton.h"

namespace Lanternfold
{
namespace
{
// Offers and lootboxes take the full height; currency cards take half, 210, so two rows of them
// fill the shelf.
constexpr float ShelfHeight = 420;

// An omitted productID leaves the button's ProductID empty, as BuildOffer does; the other cards
// get a fixed ID.
Ref<UIShopButton> AddButton(Ref<ShopPanel> panel, Kit::Piece<Button> card, std::string productID = "")
{
    const auto button = card.With<UIShopButton>();
    button->ProductID = std::move(productID);
    // The price face goes inside Squeezed, so it moves with the rest of the card when pressed.
    button->Cost = Wares::Price(Wares::Face(card->Squeezed, "green"));
    card.OnClick(button, &UIShopButton::OnClick);
    panel->Buttons.push_back(button);
    return button;
}

// The number counts from 1 and picks the art as well as the node name, so a bundle picture is
// needed for every number up to OfferSlots.
void BuildOffer(Ref<ShopPanel> panel, Node shelf, std::size_t number)
{
    const auto card = Wares::Card(shelf, Format("Offer{0}", number), {226, ShelfHeight}, Kit::Skin::SlotSelected);
    const Node face = card->Squeezed;
    Wares::Showpiece(face, Wares::Art(Format("bundle_{0}", number)), 170, {0, 102});
    const auto button = AddButton(panel, card);
    button->Count = Kit::Text(face, {}, Kit::Outlined).Size(150, 116).At(Anchor::Bottom, {14, 112}).Align(Anchor::Left);
    button->OriginalCost = Kit::Text(face, {}, Kit::Small).FontSize(22).Size(180, 30).At(Anchor::Bottom, {0, 80});
    button->Title = Kit::Tag(face, {}, 110).At(Anchor::TopLeft, {2, -14}).Tilt(10).FontSize(23).Caption();
}

void BuildCurrency(Ref<ShopPanel> panel, Node grid, const std::string& productID, const char* picture, Color light)
{
    const auto card = Wares::Card(grid, productID, {196, ShelfHeight / 2});
    Wares::Showpiece(card->Squeezed, Wares::Art(picture), 92, {0, 51}, light);
    const auto count = Kit::Text(card->Squeezed, {}, Kit::Outlined).Size(170, 36).At(Anchor::Bottom, {0, 76});
    AddButton(panel, card, productID)->Count = count;
}

// The product ID doubles as the art name: lootbox_gold shows Art/Shop/lootbox_gold. Count,
// OriginalCost and Title are not set on these buttons, unlike on an offer.
void BuildLootbox(Ref<ShopPanel> panel, Node shelf, const std::string& productID, StringName title)
{
    const auto card = Wares::Card(shelf, productID, {216, ShelfHeight}, Kit::Skin::SlotSelected);
    const Node face = card->Squeezed;
    Kit::Text(face, title, Kit::Heading).Size(180, 80).At(Anchor::Top, {0, -22});
    Wares::Showpiece(face, Wares::Art(productID), 176, {0, 6});
    Kit::Sparkles(face, {150, 170});
    AddButton(panel, card, productID)->Lootbox = true;
}
}

void BuildShopPanel(Ref<TopDialog> bar)
{
    // As wide as the screen allows, so that 21:9 shows most of the shelf; a column cut at the edge shows that the shelf
    // goes on.
    const float width = Screen::CanvasSize().x - 120;
    auto [panel, body] =
        Kit::TopBarPanel<ShopPanel>(bar, TopDialog::PanelType::Shop, {.Size = {width, 534}, .Title = StringName::Shop});
    panel->ContainerRT = body.Frame->Parent();
    panel->AdsFreeDescription = Kit::Text(body, StringName::AdsFreeDescription, Kit::Small).At(Anchor::Bottom, {0, -8});
    panel->Scroll = Kit::ScrollList(body, {.Kind = LayoutKind::Row}).Dock(Anchor::Top, ShelfHeight, {-8, 0, -8, 0});

    const Node shelf = panel->Scroll->Content;
    for (std::size_t number = 1; number <= ShopPanel::OfferSlots; ++number)
        BuildOffer(panel, shelf, number);

    // Three cells to a row put the diamonds in the upper row and the coins in the lower one. The
    // grid is 588 wide, and the two lootboxes add 432 after it.
    const auto grid = Kit::Grid(shelf, {196, ShelfHeight / 2}, 3, 0);
    BuildCurrency(panel, grid, "diamonds_1", "diamonds", Kit::Colors::Blue);
    BuildCurrency(panel, grid, "diamonds_2", "diamond_sack", Kit::Colors::Blue);
    BuildCurrency(panel, grid, "diamonds_3", "diamond_chest", Kit::Colors::Blue);
    BuildCurrency(panel, grid, "coins_1", "coins", Kit::Colors::Lamp);
    BuildCurrency(panel, grid, "coins_2", "coin_sack", Kit::Colors::Lamp);
    BuildCurrency(panel, grid, "coins_3", "coin_chest", Kit::Colors::Lamp);

    BuildLootbox(panel, shelf, "lootbox_silver", StringName::SilverGift);
    BuildLootbox(panel, shelf, "lootbox_gold", StringName::GoldGift);
}
}
