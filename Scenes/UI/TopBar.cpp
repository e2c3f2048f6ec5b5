/*
 * Builds the bar at the top of the screen: the player, the badges, the energy and the two
 * currencies on a strip that slides in, with a shade behind it. The small builders each add one
 * piece to the row and store its parts in TopDialog. Elements keeps one node for each piece by its
 * ElementName, and Buttons collects the click areas of the badges and resources. The panels and
 * the notifications are built once the bar itself is complete.
 */
#include "Scenes/UI/TopBar.h"

#include "Engine/Core/Resources.h"
#include "Scenes/Features/Notifications.h"
#include "Scenes/Features/Player.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Shop/Shop.h"
#include "Scripts/UI/Adaptation/NotchLayout.h"

namespace Lanternfold
{
namespace
{
using Element = TopDialog::ElementName;
using Handler = void (TopDialog::*)();

// Each panel has a builder file of its own, and one line here.
void BuildPanels(Ref<TopDialog> bar, const Kit::Stage& stage)
{
    // Most panels need only the bar. The low-energy and lootbox-about windows go on the popups
    // layer instead, and the lootbox panel is given both.
    BuildHintPanel(bar);
    BuildEnergyPanel(bar);
    BuildShopPanel(bar);
    BuildPlayerPanel(bar);
    BuildBadgePanel(bar);
    BuildLowEnergy(stage.Popups);
    BuildLootboxAbout(stage.Popups);
    BuildLootboxPanel(bar, stage.Popups);
}

void BuildPlayer(Ref<TopDialog> bar, Node row)
{
    const auto player = Kit::Box(row, "Player").Size(244, 76).OnClick(bar, &TopDialog::OnPlayer);
    bar->Elements[std::size_t(Element::Player)] = bar->PlayerBarCenterRT = player;

    const auto experience = Kit::CountingBar(player, Kit::Colors::Blue).Width(128).At(Anchor::Right, {-2, 0});
    experience.Caption()->Owner()->Stretch({14, 0, 6, 1});
    bar->Experience = experience;

    const auto portrait = Kit::Portrait(player, {}, 72, Kit::Decor::PortraitSilver).At(Anchor::Left, {6, -6});
    bar->Avatar = portrait;
    // Found by name inside the portrait that the Kit builds, so it depends on the ring there being
    // called "Ring". The gold frame is laid over the portrait and reaches 10 beyond it on every
    // side.
    bar->FrameSilver = portrait.Owner()->Find("Ring");
    bar->FrameGold = Kit::Panel(portrait, Kit::Decor::PortraitGold).Fill(-10);
    // The avatars must be numbered from 0 without a gap, because the loop stops at the first
    // number missing: with 0, 1 and 3 present, only 0 and 1 are listed. Their order is that of the
    // numbers.
    for (int index = 0; Sprite::Exists(Format("Art/Avatars/avatar_{0}", index)); ++index)
        bar->Avatars.emplace_back(Format("Art/Avatars/avatar_{0}", index));
    bar->DefaultPhoto = "Art/Avatars/no_photo";

    const auto shield = Kit::Picture(player, Kit::Decor::Shield, 56).At(Anchor::Left, {74, -2});
    bar->Level = Kit::Text(shield, {}, Kit::Outlined).Named("Level").FontSize(23).Fill({8, 8, 8, 12});
}

// All of a resource's chip is its button; the plus only says so.
void AddPlus(Ref<TopDialog> bar, Kit::Piece<> chip, Element element, Handler handler)
{
    bar->Elements[std::size_t(element)] = chip;
    const auto button = Kit::Box(chip, "Add").Fill().OnClick(bar, handler);
    const auto plus = Kit::Picture(button, Kit::Art{"round_green"}, 52).At(Anchor::Right, {-2, -1});
    Kit::Picture(plus, Kit::Glyph("plus"), 28).At(Anchor::Center, {0, 1});
    // The click area fills the chip, but a press shows on the plus alone.
    Kit::ButtonOf(button)->Target = plus;
    Kit::ButtonOf(button)->Squeezed = plus;
    bar->Buttons.push_back(button);
}

void BuildBadges(Ref<TopDialog> bar, Node row)
{
    const auto chip = Kit::Chip(row, Kit::Icon("badge")).Named("Badges").Width(128);
    bar->Buttons.push_back(Kit::Box(chip, "Open").Fill().OnClick(bar, &TopDialog::OnBadges));
    bar->Elements[std::size_t(Element::Badge)] = bar->BadgeCenterRT = chip;
    bar->BadgeOriginRT = chip.Icon()->Owner();
    // With its pivot in the middle the icon can grow or turn without its centre moving. The
    // position is set in the same step because it refers to the pivot.
    bar->BadgeOriginRT->SetPivot(Anchor::Center)->SetPosition({28, 0});
    bar->BadgeCount = chip.Caption();
}

void BuildEnergy(Ref<TopDialog> bar, Node row)
{
    const auto energy = Kit::Box(row, "Energy").Size(218, 64);
    // The insets make the gauge 218 - 30 - 26 = 162 wide and 64 - 2 * 12 = 40 high, so the icon
    // and the plus overlap its ends and stand out above and below it.
    const auto gauge = Kit::CountingBar(energy, Kit::Colors::Amber).Fill({30, 12, 26, 12});
    gauge.Caption()->Owner()->Stretch({22, 0, 24, 1});
    bar->Energy = gauge;
    Kit::Picture(energy, Kit::Icon("energy"), 58).At(Anchor::Left);
    bar->NextEnergy = Kit::Text(energy, {}, Kit::Outlined)
                          .Named("NextEnergy")
                          .FontSize(20)
                          .Tint(Kit::Colors::Brass)
                          .Size(150, 28)
                          .At(Anchor::Bottom, {0, -13});
    AddPlus(bar, energy, Element::Energy, &TopDialog::OnEnergy);
}

// The node's name is the type's with an "s", so Coin becomes "Coins". The caption keeps 56 free
// for the icon and 52 for the plus, which is as wide as that; of a width of 204 it has 96 left for
// the number, of 184 only 76.
Ref<SimpleScoreCounterComponent> BuildCurrency(Ref<TopDialog> bar, Node row, GameResourceType type, float width,
                                               Element element, Handler handler)
{
    const auto counter = Kit::Counter(row, Kit::Icon(type)).Named(EnumName(type) + "s").Width(width).FontSize(23);
    counter.Caption()->Owner()->Stretch({56, 12, 52, 13});
    AddPlus(bar, counter.Owner(), element, handler);
    return counter;
}
}

Ref<TopDialog> BuildTopBar(const Kit::Stage& stage)
{
    const auto bar = Kit::Overlay<TopDialog>(stage.TopBar);

    const auto back = Kit::Panel(bar, Kit::Colors::Shade).Named("Shade").OnClick(bar, &TopDialog::OnFullscreen);
    // Without a target the shade shows no reaction to a press, though a tap on it still calls
    // OnFullscreen.
    Kit::ButtonOf(back)->Target = nullptr;
    bar->AnimBack = Kit::Animate(back, Kit::Motion::Fade);
    // An empty node whose place among the bar's children, after the shade and before the strip,
    // comes from being made right here.
    Kit::Box(bar, "Panels");

    const auto strip = Kit::Box(bar, "Strip").Dock(Anchor::Top, Kit::TopBarHeight);
    // The negative inset lets the bar's picture hang 16 below the strip without making the strip
    // itself higher.
    Kit::Panel(strip, Kit::Skin::Bar).Fill({0, 0, 0, -16});
    strip.With<EmptyGraphics>();
    bar->TopPanel = strip;
    // Starts 110 above its place and drops into it within 0.3 s.
    bar->Anim =
        Kit::Animate(strip, Clip("Slide").Animate(strip, Property::OffsetY, {{0, 110}, {0.3f, 0, Ease::OutCubic}}));

    const auto row = Kit::Row(strip, 4).Fill();
    row->Settings.Padding = {10, 0, 10, 6};
    row.With<NotchLayout>();
    BuildPlayer(bar, row);
    BuildBadges(bar, row);
    // Takes up the free width, which keeps the player and the badges at the left and pushes what
    // follows to the right.
    Kit::Spacer(row);
    BuildEnergy(bar, row);
    bar->Coins = BuildCurrency(bar, row, GameResourceType::Coin, 204, Element::Coins, &TopDialog::OnCoins);
    bar->Diamonds = BuildCurrency(bar, row, GameResourceType::Diamond, 184, Element::Diamonds, &TopDialog::OnDiamonds);

    BuildPanels(bar, stage);
    // Whatever scene can pay the player also brings the news of it, in front of every window.
    BuildNotifications(stage.Tutorial);
    return bar;
}
}
