/*
 * Builds the two VIP dialogs: the subscription offer, and the overlay in which the daily case
 * opens. Both run through the Prizes table, the offer for its row of rewards and the case for the
 * pictures that can rise out of it. The builders store texts, pictures and the animation in the
 * dialogs' fields and connect the buttons to the dialogs' handlers.
 */
#include "Scenes/Shop/Offers.h"
#include "Scenes/Shop/Wares.h"
#include "Scripts/Features/Player/UIPlayerBar.h"
#include "Scripts/Shop/Vip/VipDetectiveCaseDialog.h"
#include "Scripts/Shop/Vip/VipSubscriptionDialog.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
namespace
{
using enum GameResourceName;
// A new entry shows up both in the offer's row and in the case. The row is 846 wide without gaps,
// so nine prizes have 94 each for an icon of 68; more entries narrow that margin.
constexpr std::pair<GameResourceName, const char*> Prizes[] = {
    {Coin, "coins"},  {Diamond, "diamonds"}, {Energy, "energy"}, {Hint, "hints_2"}, {Coffee, "coffee"},
    {Donut, "donut"}, {Burger, "burger"},    {Badge, "badge"},   {Ticket, "ticket"}};

// A tile with its caption below; the picture goes into the upper part.
Kit::Piece<Image> Perk(Node row, Kit::Words words = {})
{
    const auto tile = Kit::Panel(row, Kit::Skin::Slot).Size(284, 270);
    Kit::Text(tile, std::move(words)).FontSize(22).Size(244, 92).At(Anchor::Bottom, {0, 16});
    return tile;
}

// The player, as a member would look.
Ref<UIPlayerBar> BuildPlayerBar(Node tile)
{
    const auto bar = Kit::Box(tile, "PlayerBar").Size(240, 150).At(Anchor::Top, {0, -16}).With<UIPlayerBar>();
    Kit::Glow(bar, 220);
    bar->Avatar = Kit::Portrait(bar, {}, 100).At(Anchor::Top, {0, -14});
    bar->Experience = Kit::CountingBar(bar, Kit::Colors::Blue).Width(150).At(Anchor::Bottom, {12, 0});
    const auto shield = Kit::Picture(bar, Kit::Decor::Shield, 54).At(Anchor::Bottom, {-76, -10});
    bar->Level = Kit::Text(shield, {}, Kit::Outlined).FontSize(23).Fill({8, 8, 8, 12});
    return bar;
}

void BuildOffer(Node parent)
{
    auto [dialog, body] = Kit::Window<VipSubscriptionDialog>(
        parent, {.Size = {940, 620}, .Title = StringName::VipSubscriptionTitle, .Position = {0, -20}});
    // Hangs on the frame instead of the body, so that it can stick out over the window's left
    // edge.
    const auto crown = Kit::Picture(body.Frame, Wares::Art("crown"), 130).At(Anchor::TopLeft, {-16, 58}).Tilt(14);
    Kit::Text(crown, StringName::Vip, Kit::Outlined).Size(90, 36).At(Anchor::Bottom, {0, 12});

    const auto column = Kit::Column(body, 6);
    const auto perks = Kit::Row(column, 4);
    const auto energy = Perk(perks);
    dialog->VipSubscriptionEnergy = energy.Caption();
    Wares::Showpiece(energy, Wares::Art("energy"), 146, {0, 46});
    dialog->PlayerBar = BuildPlayerBar(Perk(perks, StringName::VipSubscriptionFrame));
    const auto daily = Perk(perks);
    dialog->VipSubscriptionDetectiveCase = daily.Caption();
    Wares::Showpiece(daily, Wares::Art("case_closed"), 160, {0, 46});

    const auto prizes = Kit::Row(Kit::Panel(column, Kit::Skin::Inset).Size(846, 116), 0);
    for (const auto& [name, picture] : Prizes)
        dialog->GameResourceCaption[name] = Kit::Reward(prizes, GameResourceType(name), 0, 68).FontSize(24);

    dialog->VipSubscriptionTrialDescription = Kit::Text(column).Tint(Kit::Colors::Brass).Height(44);
    Kit::PrimaryButton(column, StringName::VipSubscriptionButton)
        .Named("Buy")
        .Width(320)
        .OnClick(dialog, &VipSubscriptionDialog::OnSubscription);
    Kit::RoundButton(body, Kit::Glyph("info"), Kit::Tone::Blue, 68)
        .At(Anchor::BottomRight, {-6, 4})
        .OnClick(dialog, &VipSubscriptionDialog::OnInfo);
}

// The case drops in, rattles and springs open, and the prize rises out of it.
void BuildCase(Node parent)
{
    // Times on the clip below. The case lands by 0.55, rattles from 0.6 to 1 and opens at 1; the
    // prize is out at 1.5, and everything fades from 2.7 to 3.
    constexpr float Open = 1, Shown = 1.5f, End = 3;
    const auto dialog = Kit::Overlay<VipDetectiveCaseDialog>(parent);
    dialog.With<EmptyGraphics>();
    dialog->UIAwardTemplate = Kit::Award;

    const Node stand = Kit::Box(dialog, "Case").Size(360).At(Anchor::Center, {0, -110});
    // Siblings are drawn in the order they are added: the rays lie behind the case, the prize in
    // front of it and the burst on top.
    const Node light = Kit::Box(stand, "Light");
    Kit::Rays(light, 860);
    const Node closed = Kit::Picture(stand, Wares::Art("case_closed"), 360);
    const Node open = Kit::Picture(stand, Wares::Art("case_open"), 360);
    const Node prize = Kit::Box(stand, "Prize").Size(190).At(Anchor::Center);
    // All the prize pictures fill the same spot, so only one of them can be active for the prize
    // to be recognizable.
    for (const auto& [name, picture] : Prizes)
        dialog->GameResourceObjects[name] = Kit::Picture(prize, Wares::Art(picture), 190);
    const auto burst = Kit::Burst(stand, Kit::Colors::Lamp, 40);

    Clip clip("Open");
    // The Step keys switch the closed and the open picture at the same moment, so the case is
    // never missing or doubled. ItemHandler is called at Shown, when the prize has reached its
    // full scale and final height; earlier, the top of its rectangle would be somewhere else.
    clip.Animate(stand, Property::Alpha, {{0, 0}, {0.15f, 1}, {End - 0.3f, 1}, {End, 0}})
        .Animate(stand, Property::OffsetY, {{0, 300}, {0.55f, 0, Ease::OutBounce}})
        .Animate(closed, Property::Angle, {{0.6f, 0}, {0.7f, 5}, {0.8f, -5}, {0.9f, 5}, {Open, 0}})
        .Animate(closed, Property::Active, {{0, 1}, {Open, 0, Ease::Step}})
        .Animate(open, Property::Active, {{0, 0}, {Open, 1, Ease::Step}})
        .Animate(light, Property::Alpha, {{Open, 0}, {Shown, 1}})
        .Animate(prize, Property::Scale, {{Open, 0}, {Shown, 1, Ease::OutBack}})
        .Animate(prize, Property::OffsetY, {{Open, -30}, {Shown, 150, Ease::OutCubic}})
        .At(Open, {burst,
                   [burst] {
                       burst->Play();
                       Sound::Play(SoundName::CaseUnlock);
                   }})
        .At(Shown, {dialog, [dialog, prize] { dialog->ItemHandler(prize->WorldRect().At(Anchor::Top)); }});
    dialog->Anim = Kit::Animate(stand, std::move(clip));
}
}

void BuildVip(Node parent)
{
    BuildOffer(parent);
    BuildCase(parent);
}
}
