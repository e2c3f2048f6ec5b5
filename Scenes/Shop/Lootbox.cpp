/*
 * Builds the screen on which a gift box opens and the window that describes the gifts. For each
 * entry of Kinds, BuildLayout makes a complete layout with its own box, contents and prompt, and
 * all of them add tracks to a single opening clip. Contents places the rewards and registers them
 * in the layout's Elements, where each gets its own clip for being taken. The clip is turned into
 * an animation last, when every part has added its tracks. The description window goes through the
 * same Kinds, so both list the gifts in the same order.
 */
#include "Scenes/Shop/Shop.h"
#include "Scenes/Shop/Wares.h"
#include "Scripts/Shop/Lootbox/LootboxAboutDialog.h"
#include "Scripts/Shop/Lootbox/LootboxLayout.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
namespace
{
struct Kind
{
    // Also a part of the picture names, such as lootbox_gold_box, and the ID of the layout, so a
    // new kind needs art under that name.
    const char* ID;
    StringName Title;
    Color Light;
};
constexpr Kind Kinds[] = {{"silver", StringName::SilverGift, Color::Hex(0xa8d8ff)},
                          {"gold", StringName::GoldGift, Kit::Colors::Lamp}};

// When the lid comes off, in the opening clip.
constexpr float Pop = 0.75f;

// Builds the elements of one layout, each of which arrives a moment after the one before.
class Contents
{
public:
    // Holds the clip by reference: the clip must outlive this object, and nothing may be added
    // once the clip has been moved away.
    Contents(Ref<LootboxPanel> panel, Ref<LootboxLayout> layout, Clip& opening)
        : _Panel(panel), _Layout(layout), _Opening(opening),
          _Row(Kit::Row(layout->Owner(), 6).Size(1000, 340).At(Anchor::Center, {0, 104}))
    {
    }

    // Adds a reward with an amount. The amount is 0 for now, and its caption is kept in the
    // element's entry for later. Add must come first, because it assigns the whole entry and would
    // clear the caption.
    void AddResource(LootboxElement element, const char* name, GameResourceType type, const char* picture)
    {
        const Node face = Add(element, name, {140, 170});
        Kit::Glow(face, 210);
        const auto reward = Kit::Reward(face, type, 0, 126).FontSize(36);
        reward.Icon()->Picture = Wares::Art(picture);
        _Layout->Elements[element].Amount = reward->Caption;
    }

    // Adds a card and returns its panel for the caller to fill. The Amount of such an element
    // stays null.
    Node AddCard(LootboxElement element, const char* name, Sprite skin)
    {
        return Kit::Panel(Add(element, name, {250, 350}), std::move(skin));
    }

private:
    Node Add(LootboxElement element, const char* name, Vec2 size)
    {
        const auto object = Kit::Box(_Row, name).Size(size.x, size.y);
        // The opening moves and scales the outer object, while the taking scales and fades this
        // inner face, so the two clips do not write to the same node.
        const Node face = Kit::Box(object, "Face");
        // The panel and the element are captured by value, since this builder is gone long before
        // a click.
        object.OnClick(_Panel, [panel = _Panel, element] { panel->OnTake(element); });
        Clip taken("Taken");
        taken.Animate(face, Property::Scale, {{0, 1}, {0.4f, 1.3f, Ease::OutQuad}})
            .Animate(face, Property::Alpha, {{0, 1}, {0.4f, 0}});
        _Layout->Elements[element] = {object, Kit::Animate(face, std::move(taken)), nullptr};

        // The entry was added just above, so the count starts at 1. The first element sets off at
        // 0.75 + 0.07 = 0.82 seconds, the seventh at 0.75 + 0.49 = 1.24, and each takes 0.4 to
        // land. Computing this before the entry is added would bring everything forward by one
        // step.
        const float start = Pop + 0.07f * float(_Layout->Elements.size());
        _Opening.Animate(object, Property::Scale, {{start, 0}, {start + 0.4f, 1, Ease::OutBack}})
            .Animate(object, Property::OffsetY, {{start, -240}, {start + 0.4f, 0, Ease::OutCubic}});
        return face;
    }

    Ref<LootboxPanel> _Panel;
    Ref<LootboxLayout> _Layout;
    Clip& _Opening;
    Node _Row;
};

// The box drops in, shakes and throws off its lid.
void BuildBox(Node parent, const Kind& kind, Clip& opening)
{
    const Node place = Kit::Box(parent, "Place").Size(280).At(Anchor::Center, {0, -176});
    const Node light = Kit::Box(place, "Light");
    Kit::Rays(light, 820, kind.Light);
    const Node box = Kit::Picture(place, Wares::Art(Format("lootbox_{0}_box", kind.ID)), 280);
    // The lid is a child of the box, so it grows and shakes with it until its own tracks begin at
    // Pop.
    const Node lid = Kit::Picture(box, Wares::Art(Format("lootbox_{0}_lid", kind.ID)), 280);
    const auto burst = Kit::Burst(place, kind.Light, 40);

    // The box grows until 0.3 and shakes until Pop at 0.75. The lid then rises to 90 by 0.95 and
    // falls to -86 by 1.3 while drifting 205 to the right, which makes an arc. The light fades in
    // from Pop to 1.05, and the burst and the sound start exactly at Pop.
    opening.Animate(box, Property::Scale, {{0, 0}, {0.3f, 1, Ease::OutBack}})
        .Animate(box, Property::Angle, {{0.3f, 0}, {0.39f, 7}, {0.48f, -7}, {0.57f, 9}, {0.66f, -9}, {Pop, 0}})
        .Animate(lid, Property::OffsetY, {{Pop, 0}, {Pop + 0.2f, 90, Ease::OutQuad}, {Pop + 0.55f, -86, Ease::InQuad}})
        .Animate(lid, Property::OffsetX, {{Pop, 0}, {Pop + 0.55f, 205, Ease::Linear}})
        .Animate(lid, Property::Angle, {{Pop, 0}, {Pop + 0.55f, -24}})
        .Animate(light, Property::Alpha, {{Pop, 0}, {Pop + 0.3f, 1}})
        .At(Pop, {burst, [burst] {
                      burst->Play();
                      Sound::Play(SoundName::GiveStar);
                  }});
}

Ref<LootboxLayout> BuildLayout(Ref<LootboxPanel> panel, const Kind& kind)
{
    const auto layout = Kit::Box(panel->Owner(), kind.ID).With<LootboxLayout>();
    layout->ID = kind.ID;
    Clip opening("Open");
    // Keeps the contents legible when there is no backdrop, as over a cluttered location.
    const Node shadow = Kit::Panel(layout, Kit::Colors::Shade.WithAlpha(0.55f));
    opening.Animate(shadow, Property::Alpha, {{0, 0}, {0.3f, 1}});
    BuildBox(layout, kind, opening);

    // The order of the calls below is both the order in the row and the order of arrival.
    Contents contents(panel, layout, opening);
    contents.AddResource(LootboxElement::Diamonds, "Gem", GameResourceType::Diamond, "diamonds");
    contents.AddResource(LootboxElement::Coins, "Coin", GameResourceType::Coin, "coins");
    contents.AddResource(LootboxElement::Hints, "Hint", GameResourceType::Hint, "hints_1");
    contents.AddResource(LootboxElement::Energy, "Energy", GameResourceType::Energy, "energy");
    contents.AddResource(LootboxElement::Food, "Food", GameResourceType::Burger, "foods");

    const Node card = contents.AddCard(LootboxElement::CollectionCard, "CollectionCard", Kit::Skin::Card);
    layout->CollectionCardPicture = Kit::Framed(card, {}, {190, 144}).At(Anchor::Top, {0, -32});
    layout->CollectionCardTitle =
        Kit::Text(card, {}, Kit::InkHeading).FontSize(23).Size(210, 36).At(Anchor::Top, {0, -184});
    layout->CollectionCardDescription = Kit::Text(card, {}, Kit::InkSmall).Size(210, 108).At(Anchor::Bottom, {0, 22});

    const Node premium = contents.AddCard(LootboxElement::CustomizationCard, "CustomizationCard", Kit::Skin::CardGold);
    layout->CustomizationCardPicture = Kit::Picture(premium, {}, 200).At(Anchor::Top, {0, -44});
    layout->CustomizationCardTitle = Kit::Text(premium, {}, Kit::InkHeading).Width(210).At(Anchor::Bottom, {0, 36});

    const Node prompt = Kit::Panel(layout, Kit::Skin::Pill).Size(420, 64).At(Anchor::Bottom, {0, 4});
    Kit::Text(prompt, StringName::NextPopup).FontSize(22).Fill({26, 10});
    // The prompt fades in from 1.35 to 1.65, so it is fully visible just as the last of seven
    // elements lands at 1.64.
    opening.Animate(prompt, Property::Alpha, {{Pop + 0.6f, 0}, {Pop + 0.9f, 1}});
    // Moves the clip away, so this has to follow every call that animates something in the
    // opening.
    layout->Anim = Kit::Animate(layout, std::move(opening));
    return layout;
}
}

void BuildLootboxPanel(Ref<TopDialog> bar, Node parent)
{
    const auto panel = Kit::Overlay<LootboxPanel>(parent);
    bar->LootboxPanel = panel;
    panel->UIAwardTemplate = Kit::Award;
    panel->BlackAnim = Kit::Animate(Kit::Panel(panel, Kit::Colors::Shade.WithAlpha(0.88f)), Kit::Motion::Fade);
    // Catches clicks beside the rewards. It is created before the layouts so that it lies beneath
    // their elements, which have their own handler.
    Kit::Box(panel, "TakeAny").OnClick(panel, &LootboxPanel::OnTakeAny);
    for (const Kind& kind : Kinds)
        panel->Layouts.push_back(BuildLayout(panel, kind));
}

void BuildLootboxAbout(Node parent)
{
    auto [dialog, body] = Kit::Window<LootboxAboutDialog>(parent, {.Size = {860, 540}, .Title = ""});
    dialog->Title = body.Title;
    const Node stand = Kit::Box(body, "Stand").Size(260).At(Anchor::Left, {0, 40});
    Kit::Rays(stand, 340);
    for (const Kind& kind : Kinds)
    {
        // The pictures share one spot on the stand. Lootboxes and LootboxesLocalization grow
        // together, so one index gives a picture and its title.
        dialog->Lootboxes.push_back(
            Kit::Picture(stand, Wares::Art(Format("lootbox_{0}", kind.ID)), 240).Named(kind.ID));
        dialog->LootboxesLocalization.push_back(kind.Title);
    }

    const auto column = Kit::Column(Kit::Box(body).Fill({276, 0, 0, 84}), 10);
    Kit::Text(column, StringName::GiftDescription);
    dialog->Panel1 = Kit::Row(column, 8).Named("Panel1");
    dialog->Panel2 = Kit::Row(column, 8).Named("Panel2");
    // The repeated rows deal out five counters: Count[0] and Count[1] go into Panel1, Count[2] to
    // Count[4] into Panel2.
    for (const Node& row : {dialog->Panel1, dialog->Panel1, dialog->Panel2, dialog->Panel2, dialog->Panel2})
        dialog->Count.push_back(
            Kit::Text(Kit::Panel(row, Kit::Skin::Inset).Size(160, 66), {}, Kit::Outlined).FontSize(32).Fill(6));

    const auto collectibles = Kit::Row(column, 20);
    Kit::Picture(collectibles, Wares::Art("cards"), 136);
    Kit::Text(collectibles, StringName::Or, Kit::Heading);
    Kit::Picture(collectibles, Wares::Art("furniture"), 136);

    dialog->Cost =
        Kit::PrimaryButton(body).Named("Buy").At(Anchor::Bottom).OnClick(dialog, &LootboxAboutDialog::OnBuy).Caption();
}
}
