/*
 * Builds the miner's two windows, one for buying the offer and one for collecting from it. Both
 * have the same size and begin with BuildMine, which draws the gallery on the left and returns the
 * column that takes the rest. Tile, Goods, Footnote and Figure make the small parts and return the
 * labels that the dialogs keep for their changing values.
 */
#include "Scenes/Shop/Offers.h"
#include "Scenes/Shop/Wares.h"
#include "Scripts/Shop/Miner/MinerDialog.h"
#include "Scripts/Shop/Miner/MinerOfferDialog.h"

namespace Lanternfold
{
namespace
{
const Vec2 WindowSize{920, 560};

// The gallery on the left; returns the column beside it.
Node BuildMine(Node body)
{
    // The picture ends at 14 + 370 = 384 and the column starts at 416, which leaves a gap of 32.
    // Widening the picture means moving the column too.
    const auto mine = Kit::Framed(body, Wares::Art("mine"), {370, 430}).Named("Mine").At(Anchor::Left, {14, -4});
    Wares::Showpiece(mine, Wares::Art("cart"), 250, {0, -84}, Kit::Colors::Blue);
    Kit::Sparkles(mine, {190, 110}, Color::White).At(Anchor::Center, {0, -24});
    return Kit::Column(Kit::Box(body).Fill({416, 0, 0, 0}), 6);
}

Kit::Piece<Image> Tile(Node row, float height)
{
    return Kit::Panel(row, Kit::Skin::Inset).Size(208, height);
}

// Shows a reward with an amount of 0 and replaces the type's standard icon with a shop picture.
// The returned caption is where the real amount goes.
Ref<CaptionComponent> Goods(Node tile, GameResourceType type, const char* picture)
{
    const auto reward = Kit::Reward(tile, type, 0, 116).FontSize(36).At(Anchor::Top, {0, -6});
    reward.Icon()->Picture = Wares::Art(picture);
    return reward;
}

// Without words the label starts empty, for a caller that keeps it and sets the text later.
Ref<Label> Footnote(Node tile, Kit::Words words = {})
{
    return Kit::Text(tile, std::move(words)).FontSize(22).Size(192, 40).At(Anchor::Bottom, {0, 8});
}

void BuildOffer(Node parent)
{
    auto [dialog, body] = Kit::Window<MinerOfferDialog>(parent, {.Size = WindowSize, .Title = ""});
    dialog->UIAwardTemplate = Kit::Award;
    dialog->Title = body.Title;
    const Node column = BuildMine(body);
    // Added after the gallery so that the seal lies over its corner.
    dialog->Discount = Wares::Seal(body).At(Anchor::TopLeft, {-16, 14}).Caption();

    Kit::Text(column, StringName::MinerOneTime, Kit::Heading).Height(62);
    Kit::Text(column, StringName::MinerYouGive, Kit::Small);
    const auto row = Kit::Row(column, 10);
    const auto gems = Tile(row, 206), coins = Tile(row, 206);
    dialog->GemCount = Goods(gems, GameResourceType::Diamond, "diamond_chest");
    // Only the gems' footnote is kept by the dialog; the one under the coins has a fixed text.
    dialog->DescSafe = Footnote(gems);
    dialog->CoinsCount = Goods(coins, GameResourceType::Coin, "coin_sack");
    Footnote(coins, StringName::MinerNow);

    dialog->FinishCaption = Kit::Text(column).FontSize(22).Tint(Kit::Colors::Brass);
    const auto prices = Kit::Row(column, 18);
    // DiscountPrice is the plain text beside the button, and FullPrice is the caption of the
    // button itself.
    dialog->DiscountPrice = Kit::Text(prices).Tint(Kit::Colors::Mist);
    const auto buy = Kit::PrimaryButton(prices).Named("Buy").OnClick(dialog, &MinerOfferDialog::OnBuy);
    dialog->BuyButton = buy;
    dialog->FullPrice = buy.Caption();
}

// Makes a tile with a fixed caption at the top and returns the empty label for the large value
// below it.
Ref<Label> Figure(Node row, StringName caption)
{
    const auto tile = Tile(row, 124);
    Kit::Text(tile, caption, Kit::Small).FontSize(22).Size(192, 34).At(Anchor::Top, {0, -10});
    return Kit::Text(tile, {}, Kit::Display).Height(76).At(Anchor::Bottom, {0, 8});
}

void BuildCollect(Node parent)
{
    auto [dialog, body] = Kit::Window<MinerDialog>(parent, {.Size = WindowSize, .Title = StringName::MinerActiveTitle});
    dialog->UIAwardTemplate = Kit::Award;
    const Node column = BuildMine(body);

    const auto row = Kit::Row(column, 10);
    dialog->DayCount = Figure(row, StringName::DayDailyChallenge);
    dialog->RemainingValue = Figure(row, StringName::RemainingCaption);
    // Goods anchors its reward to the top of its parent, so this box gives it a slot of fixed
    // height in the column.
    dialog->GemCount = Goods(Kit::Box(column).Height(166), GameResourceType::Diamond, "diamonds");
    dialog->FinishCaption = Kit::Text(column).FontSize(23).Height(46);
    const auto get = Kit::PrimaryButton(column).Named("Collect").Width(340).OnClick(dialog, &MinerDialog::OnGet);
    dialog->GetButton = get;
    dialog->ButtonCaption = get.Caption();
}
}

void BuildMiner(Node parent)
{
    BuildOffer(parent);
    BuildCollect(parent);
}
}
