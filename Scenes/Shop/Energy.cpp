/*
 * Builds the energy panel of the top bar and the window shown when energy runs out. The panel has
 * a row of three foods and a cake, with the wide card of the extended energy bar below. Each card
 * is a Wares card that gets a button component, which handles the click and holds references to
 * the texts and faces it changes. The parts go on the card's Squeezed node and not on the card
 * itself, so they stay together with that node.
 */
#include "Scenes/Shop/Shop.h"
#include "Scenes/Shop/Wares.h"
#include "Scripts/Data/Config/MetagameConfig.h"
#include "Scripts/Shop/Energy/EnergyPanel.h"
#include "Scripts/Shop/Energy/LowEnergyDialog.h"
#include "Scripts/Shop/Energy/UICakeButton.h"
#include "Scripts/Shop/Energy/UIExtendedEnergyButton.h"
#include "Scripts/Shop/Energy/UIFoodButton.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
// Four cards with gaps of 4 take 4 * 222 + 3 * 4 = 900, the width of the extended bar's card below
// them.
const Vec2 CardSize{222, 350};

// How many the player has.
Ref<Label> Stock(Node card)
{
    const auto disc = Kit::Picture(card, Kit::Art{"round_blue"}, 58).At(Anchor::TopRight, {-12, -12});
    return Kit::Text(disc, {}, Kit::Outlined).Named("Count").Fill({8, 6, 8, 10});
}

// The ID names both the card and the food that the button component works with, while the picture
// is chosen separately.
Ref<UIFoodButton> BuildFood(Node row, const char* foodID, const char* picture)
{
    const auto card = Wares::Card(row, foodID, CardSize);
    const Node face = card->Squeezed;
    const auto food = card.With<UIFoodButton>();
    card.OnClick(food, &UIFoodButton::OnClick);
    food->FoodID = foodID;
    food->UseButton = card;
    food->Picture = Wares::Showpiece(face, Wares::Art(picture), 160, {0, 66});
    food->Count = Stock(face);
    food->VideoTimer = Kit::Text(face, {}, Kit::Outlined).FontSize(20).Size(190, 130).At(Anchor::Center, {0, 44});

    const auto reward = Kit::Row(face, 0).Size(190, 60).At(Anchor::Bottom, {0, 88});
    Kit::Picture(reward, Kit::Icon("energy"), 52);
    const auto amount = Kit::Amount(reward, 40);
    // Setup is called with an empty text for the sake of the colours. The number goes in through
    // the caption stored on the next line.
    amount->Setup("", UIOptions::ColorEnergy, UIOptions::ColorEnergyShadow);
    food->EnergyReward = amount->Caption;

    // A food can be used, had for a video or bought. The faces for all three are built on the
    // card, and each has its own field so that they can be switched apart.
    food->UsePanel = Wares::Face(face, "green", StringName::EnergyUse);
    food->AdPicture = Wares::VideoFace(face);
    const auto cost = Wares::Face(face, "gold");
    food->CostPanel = cost;
    food->CostValue = cost.Caption();
    return food;
}

Ref<UICakeButton> BuildCake(Node row)
{
    const auto card = Wares::Card(row, "Cake", CardSize, Kit::Skin::SlotSelected);
    const Node face = card->Squeezed;
    const auto cake = card.With<UICakeButton>();
    card.OnClick(cake, &UICakeButton::OnClick);
    // The cake is tied to a store product, unlike the foods, which carry a food ID. Its price
    // label therefore comes from Wares::Price and not from the face's caption.
    cake->ProductID = MetagameConfig::ProductCake;
    Wares::Showpiece(face, Wares::Art("cake"), 150, {0, 80});
    cake->Count = Stock(face);
    cake->Description = Kit::Text(face).FontSize(20).Size(192, 100).At(Anchor::Bottom, {0, 82});
    cake->UsePanel = Wares::Face(face, "green", StringName::EnergyUse);
    const auto cost = Wares::Face(face, "gold");
    cake->CostPanel = cost;
    cake->Cost = Wares::Price(cost);
    return cake;
}

Ref<UIExtendedEnergyButton> BuildExtendedBar(Node column)
{
    const auto card = Wares::Card(column, "ExtendedEnergyBar", {900, 132}, Kit::Skin::SlotSelected);
    const Node face = card->Squeezed;
    const auto button = card.With<UIExtendedEnergyButton>();
    card.OnClick(button, &UIExtendedEnergyButton::OnClick);
    button->ProductID = "extended_energy_bar";
    Wares::Showpiece(face, Wares::Art("energy_bar"), 124, {-362, 0});
    Kit::Text(face, StringName::ExtendedEnergyBar, Kit::Heading)
        .Size(480, 42)
        .At(Anchor::Left, {164, 20})
        .Align(Anchor::Left);
    Kit::Text(face, StringName::ExtendedEnergyBarDescription)
        .Size(480, 38)
        .At(Anchor::Left, {164, -20})
        .Align(Anchor::Left);
    // The face is moved to the right end, because this card is wide and has its picture and texts
    // on the left and in the middle.
    button->Cost = Wares::Price(Wares::Face(face, "gold").At(Anchor::Right, {-24, -12}));
    Kit::Tag(face, StringName::Permanent, 180).At(Anchor::TopRight, {-39, -2});
    return button;
}
}

void BuildEnergyPanel(Ref<TopDialog> bar)
{
    auto [panel, body] = Kit::TopBarPanel<EnergyPanel>(bar, TopDialog::PanelType::Energy,
                                                       {.Size = {970, 580}, .Title = StringName::EnergyTitle});
    const auto column = Kit::Column(body, 2);
    const auto row = Kit::Row(column, 4);
    // A braced list is evaluated from left to right, so the cards join the row in this order, and
    // the cake, built afterwards, is the fourth.
    panel->FoodButtons = {BuildFood(row, MetagameConfig::FoodCoffee, "coffee"),
                          BuildFood(row, MetagameConfig::FoodDonut, "donut"),
                          BuildFood(row, MetagameConfig::FoodBurger, "burger")};
    // Coffee alone gets the video offer. It is found by being first, so reordering the list would
    // move the offer to another food.
    panel->FoodButtons.front()->Video = true;
    panel->CakeButton = BuildCake(row);
    panel->ExtendedEnergyButton = BuildExtendedBar(column);
}

void BuildLowEnergy(Node parent)
{
    auto [dialog, body] = Kit::Window<LowEnergyDialog>(parent, {.Size = {720, 440}, .Title = StringName::NoEnergy});
    Kit::Bob(Wares::Showpiece(body, Wares::Art("foods"), 230, {-205, 40}));
    Kit::Text(body, StringName::LowEnergyDescription1).Size(400, 170).At(Anchor::TopRight, {0, -6});
    // The chip is centred under the text above: it is narrower by 400 - 250 = 150, and half of
    // that is the offset of 75. The chain ends in Caption, so Timer is the label.
    dialog->Timer = Kit::Chip(body, Kit::Icon("clock")).Width(250).At(Anchor::TopRight, {-75, -184}).Caption();
    Kit::PrimaryButton(body, StringName::AddEnergy)
        .Width(340)
        .At(Anchor::Bottom)
        .OnClick(dialog, &LowEnergyDialog::OnAdd);
}
}
