/*
 * Builds the top bar's hint panel as a row of three packs. BuildPack makes each card and hands its
 * changing parts to a UIHintButton, which also receives the clicks; the panel keeps the three
 * buttons in row order.
 */
#include "Scenes/Shop/Shop.h"
#include "Scenes/Shop/Wares.h"
#include "Scripts/Shop/Hints/HintPanel.h"
#include "Scripts/Shop/Hints/UIHintButton.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
Ref<UIHintButton> BuildPack(Node row, std::size_t index, GameResourceName bonus)
{
    const auto card = Wares::Card(row, Format("Pack{0}", index + 1), {240, 370});
    const Node face = card->Squeezed;
    const auto pack = card.With<UIHintButton>();
    card.OnClick(pack, &UIHintButton::OnClick);
    // The index counts from zero, while the card's name and picture count from one: index 0 is
    // Pack1 with hints_1.
    pack->Index = index;
    pack->AddResource = bonus;
    Wares::Showpiece(face, Wares::Art(Format("hints_{0}", index + 1)), 176, {0, 56}, Kit::Colors::Blue);

    const auto count = Kit::Amount(face, 44).At(Anchor::Bottom, {0, 84});
    count->Setup("", UIOptions::ColorHint, UIOptions::ColorHintShadow);
    pack->Count = count->Caption;
    const auto cost = Wares::Face(face, "gold");
    pack->CostPanel = cost;
    pack->Cost = Wares::Price(cost);
    // Only the first pack gets a video face, in addition to its price face.
    if (index == 0)
        pack->Ad = Wares::VideoFace(face);
    if (bonus != GameResourceName::None)
    {
        const auto tag = Kit::Tag(face, StringName::Bonus, 130).At(Anchor::TopLeft, {14, -8});
        Kit::Picture(tag, Kit::Icon(GameResourceType(bonus)), 64).At(Anchor::Right, {56, 0});
    }
    return pack;
}
}

void BuildHintPanel(Ref<TopDialog> bar)
{
    auto [panel, body] = Kit::TopBarPanel<HintPanel>(bar, TopDialog::PanelType::Hint,
                                                     {.Size = {810, 476}, .Title = StringName::HintTitle});
    const auto row = Kit::Row(body, 6);
    // A braced list is evaluated from left to right, so the cards enter the row in the order of
    // their indices.
    panel->HintButtons = {BuildPack(row, 0, GameResourceName::None), BuildPack(row, 1, GameResourceName::Coffee),
                          BuildPack(row, 2, GameResourceName::Donut)};
}
}
