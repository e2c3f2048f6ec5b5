/*
 * Builds the sale window: a sideways strip of pages with a row of round marks below it. BuildSale
 * creates the window and its scroll list first, because BuildPage puts its box into that list's
 * content. A page's texts and reward tiles are handed to its UISalePage, and the dialog keeps the
 * pages in Pages. A page and its mark share one zero-based index, which is also what OnBuy and
 * GoToPage receive.
 */
#include "Scenes/Shop/Offers.h"
#include "Scenes/Shop/Wares.h"
#include "Scripts/Data/Config/MetagameConfig.h"
#include "Scripts/Shop/Sale/SaleDialog.h"
#include "Scripts/Shop/Sale/UISalePage.h"

namespace Lanternfold
{
namespace
{
constexpr std::size_t MaxPages = 3;
const Vec2 PageSize{868, 496};

// The reward starts with an amount of 0. The panel shares the reward's own caption, so writing to
// line->Caption changes the number shown on the tile.
Ref<UISaleItemPanel> BuildLine(Node grid, GameResourceType type, const char* picture)
{
    const auto tile = Kit::Panel(grid, Kit::Skin::Inset).Size(150, 176);
    const auto reward = Kit::Reward(tile, type, 0, 118).At(Anchor::Center);
    reward.Icon()->Picture = Wares::Art(picture);
    const auto line = tile.With<UISaleItemPanel>();
    line->Caption = reward->Caption;
    return line;
}

void BuildBonus(Ref<UISalePage> page, Node row)
{
    const auto tile = Kit::Panel(row, Kit::Skin::SlotSelected).Size(170, 192);
    page->BonusPanel = tile;
    Kit::Rays(tile, 210);
    // The three pictures lie on the same spot and overlap, so the tile is legible only while one
    // of them is active. The foods are named by their config IDs.
    const auto picture = [&](const char* art, const char* name) -> Node {
        return Kit::Picture(tile, Wares::Art(art), 110).Named(name).At(Anchor::Center, {0, 10});
    };
    page->BonusHint = picture("hints_1", "Hint");
    page->BonusFoods = {picture("coffee", MetagameConfig::FoodCoffee), picture("donut", MetagameConfig::FoodDonut)};
    const auto count = Kit::Amount(tile, 30).At(Anchor::Bottom, {0, 18});
    page->BonusCount = count->Caption;
    Kit::Tag(tile, StringName::Bonus, 140).At(Anchor::Top, {0, 12});
}

Ref<UISalePage> BuildPage(Ref<SaleDialog> dialog, std::size_t index)
{
    const auto box = Kit::Box(dialog->ScrollRect->Content, Format("Page{0}", index + 1)).Size(PageSize.x, PageSize.y);
    const auto page = box.With<UISalePage>();

    const auto banner = Kit::Framed(box, "Art/Story/Sets/harbor", {PageSize.x - 44, 160}).At(Anchor::Top, {0, -20});
    Kit::Panel(banner, Kit::Colors::Shade.WithAlpha(0.4f)).Owner()->SendToBack();
    // Art numbers start at 2 and stop at 3: index 0 gives bundle_2, index 1 gives bundle_3, and
    // index 2 would give 4 but is held at bundle_3.
    Wares::Showpiece(banner, Wares::Art(Format("bundle_{0}", std::min<std::size_t>(index + 2, 3))), 170, {-316, 0});
    page->Title = Kit::Text(banner, {}, Kit::Display).FontSize(42).Size(470, 64).At(Anchor::Center, {20, 30});
    page->Motto = Kit::Text(banner, {}, Kit::Outlined).FontSize(22).Size(470, 62).At(Anchor::Center, {20, -34});
    page->Discount = Wares::Seal(banner).At(Anchor::Right, {-20, 0}).Caption();

    // Four tiles of 150, the bonus tile of 170 and four gaps of 12 make 818, which fits the page
    // width of 868.
    const auto row = Kit::Row(box, 12).Size(PageSize.x, 192).At(Anchor::Top, {0, -210});
    page->GemPanel = BuildLine(row, GameResourceType::Diamond, "diamonds");
    page->CoinPanel = BuildLine(row, GameResourceType::Coin, "coins");
    page->HintPanel = BuildLine(row, GameResourceType::Hint, "hints_2");
    page->BurgerPanel = BuildLine(row, GameResourceType::Burger, "burger");
    page->BurgerPanel->ID = MetagameConfig::FoodBurger;
    BuildBonus(page, row);

    const auto buy = Kit::PrimaryButton(box, StringName::Buy).Width(280).At(Anchor::Bottom, {130, 6});
    // Both captures are copies, since the handler runs long after this function's parameters are
    // gone.
    buy.OnClick(dialog, [dialog, index] { dialog->OnBuy(index); });
    page->Price = Kit::Text(box, {}, Kit::Title).Tint(Kit::Colors::Brass).Width(160).At(Anchor::Bottom, {-100, 20});
    page->OriginalPrice = Kit::Text(box).Tint(Kit::Colors::Mist).Width(130).At(Anchor::Bottom, {-240, 26});
    return page;
}
}

void BuildSale(Node parent)
{
    auto [dialog, body] = Kit::Window<SaleDialog>(parent, {.Size = {940, 630}, .Title = "", .Position = {0, -20}});
    dialog->Remaining = body.Title;
    dialog->ScrollRect = Kit::ScrollList(body, {.Kind = LayoutKind::Row}).Dock(Anchor::Top, PageSize.y);
    dialog->PagePanel = Kit::Row(body, 0).Named("Pages").Size(300, 64).At(Anchor::Bottom, {0, -12});
    for (std::size_t index = 0; index < MaxPages; ++index)
    {
        dialog->Pages.push_back(BuildPage(dialog, index));
        // The box is the tap area, 64 across, around a circle of only 22.
        const auto mark = Kit::Box(dialog->PagePanel, Format("Mark{0}", index + 1)).Size(64);
        Kit::Picture(mark, Kit::Decor::Circle, 22).Tint(Kit::Colors::Brass);
        mark.OnClick(dialog, [scroll = dialog->ScrollRect, index] { scroll->GoToPage(int(index)); });
    }
}
}
