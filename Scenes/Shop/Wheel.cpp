/*
 * Builds the daily wheel scene: the wheel with its host and ticket counter on a full screen, and
 * the ticket shop and prize windows in the layer for windows. BuildDrum places labels, pegs and
 * lamps around the center with one angle per sector and gathers them in lists ordered by sector.
 * Parts that come in silver and gold go through Plated, which registers both sprites with the
 * wheel. The dialogs receive their widgets through fields, and BuildTopBar comes last.
 */
#include "Scripts/Shop/Wheel/Wheel.h"

#include "Scenes/Shop/Daily.h"
#include "Scenes/Shop/Wares.h"
#include "Scenes/UI/TopBar.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Shop/Wheel/DailyRewardAwardDialog.h"
#include "Scripts/Shop/Wheel/DailyRewardDialog.h"
#include "Scripts/Shop/Wheel/TicketsShopDialog.h"
#include "Scripts/Shop/Wheel/UIDailyRewardItem.h"
#include "Scripts/Shop/Wheel/UITicketButton.h"
#include "Scripts/Shop/Wheel/WheelPointer.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
// Sector i lies clockwise from the top at StartAngle + AngleStep * i, which is under the pointer when the wheel
// reports i.
constexpr float StartAngle = -18;
constexpr float AngleStep = Wheel::SectorAngle;
// The drum has a radius of 310 and the rim one of 360, so labels and pegs lie on the drum, and the
// lamps at 332 lie on the rim.
constexpr float LabelRadius = 218;
constexpr float PegRadius = 292;
constexpr float LampRadius = 332;
constexpr float WheelSide = 720;

// Angles count clockwise from the top, whereas Rotated turns counterclockwise, hence the minus.
// Around(0, 332) is {0, 332}, and Around(90, 332) is {332, 0}, on the right.
Vec2 Around(float clockwise, float radius)
{
    return Rotated({0, radius}, -clockwise);
}

// Starts out silver. The wheel keeps the image with both sprites, so a part made without this
// function would not be in Platings and could not change with the others.
Kit::Piece<Image> Plated(Ref<Wheel> wheel, Node parent, std::string_view part, float side)
{
    const Sprite silver = DailyArt(Format("{0}_silver", part));
    const auto image = Kit::Picture(parent, silver, side).At(Anchor::Center);
    wheel->Platings.push_back({image, silver, DailyArt(Format("{0}_gold", part))});
    return image;
}

Ref<UIDailyRewardItem> SectorLabel(Node rotor, float angle)
{
    // The tilt follows the position, so the label's top points away from the center and the label
    // stands upright when it arrives at the top.
    const auto item = Kit::Box(rotor, "Sector").Size(110).At(Anchor::Center, Around(angle, LabelRadius)).Tilt(-angle);
    const auto label = item.With<UIDailyRewardItem>();
    label->Picture = Kit::Picture(item, {}, 86).At(Anchor::Center, {0, 18});
    label->Caption = Kit::Amount(item, 38).At(Anchor::Center, {0, -48})->Caption;
    return label;
}

Ref<Animation> Lamp(Node wheel, float angle)
{
    const auto lamp = Kit::Picture(wheel, DailyArt("lamp"), 34).At(Anchor::Center, Around(angle, LampRadius));
    // The glow and the lit picture share one box, so a single alpha track fades both.
    const auto light = Kit::Box(lamp, "Light");
    Kit::Glow(light, 120);
    Kit::Picture(light, DailyArt("lamp_lit"), 34).At(Anchor::Center);
    // Keeps the lamp dark until its animation is played.
    light->Alpha = 0;
    // One loop lasts 1: lit by 0.1, held until 0.45, out at 0.6. The last key only adds the dark
    // pause before the next round.
    return lamp.With<Animation>(
        Clip().Animate(light, Property::Alpha, {{0, 0}, {0.1f, 1}, {0.45f, 1}, {0.6f, 0}, {1, 0}}).Looping());
}

void BuildPointer(Node wheel, Node rotor)
{
    const auto flap = Kit::Picture(wheel, DailyArt("pointer")).Size(64, 104).At(Anchor::Center, {0, 346});
    // The flap turns about a point 72% of the way up, so its lower tip makes the wide swing.
    flap.Owner()->SetPivot({0.5f, 0.72f});
    const auto pointer = flap.Named("Pointer").With<WheelPointer>();
    pointer->WheelTM = rotor;
    // Degrees times seconds per degree gives the time a peg pushes the flap. A span of 10 degrees
    // at 0.01 would give 0.1. The later keys are relative to it, so the flap always springs back
    // over the same 0.26, whatever the constants are.
    const float letGo = (WheelPointer::AnimStartAngle - WheelPointer::AnimEndAngle) * WheelPointer::SecondsPerDegree;
    pointer->Swing.Animate(
        flap, Property::Angle,
        {{0, 0}, {letGo, 48, Ease::OutQuad}, {letGo + 0.07f, -12}, {letGo + 0.16f, 6}, {letGo + 0.26f, 0}});
}

void BuildDrum(Ref<DailyRewardDialog> dialog, Node parent)
{
    const auto wheel = Kit::Box(parent, "Wheel").Size(WheelSide).At(Anchor::Center).With<Wheel>();
    dialog->Wheel = wheel;
    // Narrows the wheel to nothing, as if it turned edge-on. Played backward at speed -1, the same
    // clip opens it again in the same 0.4.
    wheel->Anim = Kit::Animate(wheel, Clip().Animate(wheel, Property::ScaleX, {{0, 1}, {0.4f, 0, Ease::InQuad}}));
    wheel->Anim->BackwardSpeed = -1;

    const auto rotor = Plated(wheel, wheel, "drum", 620).Named("Rotor");
    wheel->Rotors = {rotor};
    Plated(wheel, wheel, "rim", WheelSide);
    // The pegs get a box of their own, added after the rim so that they are drawn over it. Being
    // apart from the drum, the box has to be listed in Rotors too, or the pegs would stay behind
    // when the drum turns.
    const auto pegs = Kit::Box(wheel, "Pegs");
    wheel->Rotors.push_back(pegs);
    // Sector 0 has its peg at the top, its label 18 degrees counterclockwise from there, and its
    // lamp at -90, on the left. Lamps belong to the wheel itself and do not turn with the drum.
    for (int sector = 0; sector < DailyRewardConfig::SectorCount; ++sector)
    {
        const float edge = AngleStep * float(sector);
        dialog->Items.push_back(SectorLabel(rotor, StartAngle + edge));
        wheel->Delimeters.push_back(Plated(wheel, pegs, "peg", 26).At(Anchor::Center, Around(edge, PegRadius)));
        wheel->Lamps.push_back(Lamp(wheel, edge - 90));
    }

    const auto hub = Plated(wheel, wheel, "hub", 200).Named("Spin");
    // The hub begins as a picture, so its Button is fetched only after OnClick has been connected.
    dialog->RotateButton = hub.OnClick(dialog, &DailyRewardDialog::OnRotate).Owner()->Get<Button>();
    BuildPointer(wheel, rotor);
}

void BuildHost(Ref<DailyRewardDialog> dialog, Node side)
{
    Kit::Picture(side, "Art/Characters/peter/body").Size(336, 480).At(Anchor::Bottom, {10, -30});
    const auto hint = Kit::Panel(side, Kit::Skin::Plate).Named("Hint").At(Anchor::Top, {0, -130}).Size(290, 160);
    dialog->ArrowCaption = Kit::Text(hint).FontSize(27).Fill({26, 20});
    // The box of no size carries the position and the tilt, which leaves the arrow simply centered
    // inside it.
    HintArrow(Kit::Box(hint, "Pointing").Size(0).At(Anchor::BottomLeft, {4, 4}).Tilt(-70)).At(Anchor::Center);
    dialog->ArrowAnim = Kit::Animate(hint, Kit::Motion::Pop);
}

void BuildTicketCounter(Ref<DailyRewardDialog> dialog, Node side)
{
    const auto top = Kit::Box(side, "Top").Dock(Anchor::Top, 100);
    dialog->TopPanel = Kit::Animate(top, Kit::Motion::FromTop, 0.5f);
    const auto chip =
        Kit::Chip(top, Kit::Icon("ticket")).Named("Tickets").Size(220, 72).FontSize(32).At(Anchor::Center);
    dialog->TicketsButton = chip.OnClick(dialog, &DailyRewardDialog::OnTickets).Owner()->Get<Button>();
    dialog->TicketsCount = chip.Caption();
    // Sits on the chip and calls the same handler, so a tap on either one has the same effect.
    dialog->TicketsPlusButton = Kit::RoundButton(chip, Kit::Glyph("plus"), Kit::Tone::Green, 68)
                                    .At(Anchor::Right, {14, 0})
                                    .OnClick(dialog, &DailyRewardDialog::OnTickets);
}

void BuildPrize(Node parent)
{
    auto [dialog, body] = Kit::Window<DailyRewardAwardDialog>(
        parent, {.Size = {560, 540}, .Title = StringName::FortuneWheelReward, .CloseButton = false});
    // The 84 left free at the bottom is room for the claim button, which belongs to the body and
    // not to the column.
    const auto column = Kit::Column(body, 4).Fill({0, 0, 0, 84});
    const auto showcase = Kit::Box(column, "Showcase").Size(230);
    Kit::Rays(showcase, 420);
    Kit::Glow(showcase, 340);
    dialog->Picture = Kit::Picture(showcase, {}, 190).At(Anchor::Center);
    Kit::Pulse(dialog->Picture->Owner());
    Kit::Sparkles(showcase, {380, 240});
    // The whole table is assigned first, because it would overwrite the two entries replaced
    // below. Those show a pile of coins or diamonds; the single diamond is kept separately in
    // Diamond.
    dialog->Awards = ResourceIcons();
    dialog->Awards[std::size_t(GameResourceName::Coin)] = Kit::Icon("coins");
    dialog->Awards[std::size_t(GameResourceName::Diamond)] = Kit::Icon("diamonds");
    dialog->Diamond = Kit::Icon("diamond");
    dialog->Amount = Kit::Amount(column, 50).Height(64);
    dialog->Description = Kit::Text(column, StringName::FortuneWheelComeBackForSpin).FontSize(23).Height(60);
    Kit::PrimaryButton(body, StringName::FortuneWheelRewardClaim)
        .At(Anchor::Bottom)
        .OnClick(dialog, &DailyRewardAwardDialog::OnClose);
}

Ref<UITicketButton> TicketPack(Ref<TicketsShopDialog> shop, Node row, std::size_t index, const TicketShopConfig& config)
{
    constexpr std::size_t Pictures = 3;
    const auto card = Wares::Card(row, Format("Pack{0}", index + 1), {240, 370});
    const Node face = card->Squeezed;
    const auto pack = card.OnClick(shop, [shop, index] { shop->OnClick(index); }).With<UITicketButton>();
    pack->Index = index;
    // There are three pictures, so packs beyond the third repeat the last one: index 3 gives
    // min(4, 3), which is tickets_3.
    Wares::Showpiece(face, DailyArt(Format("tickets_{0}", std::min(index + 1, Pictures))), 176, {0, 46});
    pack->Count = Kit::Amount(face, 44).At(Anchor::Bottom, {0, 84}).Tint(Kit::Colors::Brass)->Caption;
    pack->Cost = Wares::Price(Wares::Face(face, "gold"));
    // A pack with neither bonus gets no tag. If both are set, only the lootbox is pictured: a
    // LootboxID of "gold" gives the icon lootbox_gold.
    if (config.Coffee || !config.LootboxID.empty())
    {
        const auto tag = Kit::Tag(face, StringName::Bonus, 130).At(Anchor::TopLeft, {14, -8});
        const std::string bonus = config.LootboxID.empty() ? "coffee" : "lootbox_" + config.LootboxID;
        Kit::Picture(tag, Kit::Icon(bonus), 64).At(Anchor::Right, {56, 0});
    }
    return pack;
}

void BuildTicketShop(Node parent)
{
    auto [shop, body] = Kit::Window<TicketsShopDialog>(parent, {.Size = {810, 476}, .Title = StringName::Tickets});
    shop->UIAwardTemplate = Kit::Award;
    const auto row = Kit::Row(body, 6);
    // The size is read before the new button is appended, so it is the pack's index: 0 for the
    // first, 1 for the second. That ties Index and the click handler to the order of the configs.
    for (const TicketShopConfig& config : DataBase::MetagameConfig().TicketShopConfigs)
        shop->TicketButtons.push_back(TicketPack(shop, row, shop->TicketButtons.size(), config));
}
}

void BuildWheel(Node root)
{
    const Kit::Stage stage = Kit::BuildStage(root);
    auto [dialog, body] = Kit::FullScreen<DailyRewardDialog>(stage.Screens, {.Backdrop = DailyArt("hall")});
    dialog->CloseButton = body.Close;
    dialog->AdVideo = Kit::Icon("video");
    dialog->ResourceSprite = ResourceIcons();

    // A point without size that everything on the stand is placed around. The scale applies to all
    // of it, so the wheel of 720 appears about 662 wide.
    const auto stand = Kit::Box(body.Frame, "Stand").Size(0).At(Anchor::Center, {-140, -2});
    stand->Scale = Vec2(0.92f);
    Kit::Rays(stand, 1100, Kit::Colors::Lamp.WithAlpha(0.5f));
    Kit::Picture(stand, DailyArt("stand")).Size(460, 430).At(Anchor::Center, {0, -205});
    BuildDrum(dialog, stand);

    const auto side = Kit::Box(body.Frame, "Side").Size(310, 768).At(Anchor::Center, {352, 0});
    BuildHost(dialog, side);
    BuildTicketCounter(dialog, side);
    // The side column was added after the close button and would otherwise be drawn over it.
    body.Close->Owner()->BringToFront();

    BuildTicketShop(stage.Windows);
    // Built after the ticket shop in the same layer, so the prize window lies above it if both are
    // open.
    BuildPrize(stage.Windows);
    BuildTopBar(stage);
}
}
