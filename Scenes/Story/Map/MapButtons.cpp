/*
 * Makes the buttons and pins of the map and finds their art and captions. MapButton and
 * StoryButton are two sizes of the same Medal, the second with light behind it, while MarkerPin
 * builds a floating pin that MarkerEntrance brings in. The names given to child nodes here serve
 * for lookups elsewhere.
 */
#include "Scenes/Story/Map/MapButtons.h"

#include "Scripts/UI/Localization/TextTable.h"

namespace Lanternfold
{
namespace
{
// The caption may stand out on both sides of a narrower button.
Kit::Piece<Button> Medal(Node parent, Sprite icon, Kit::Words words, float side, float width, float captionWidth)
{
    constexpr float CaptionHeight = 24;
    // Read before icon and words are moved from further down. Words from MapWords carry their id
    // as a name; others without a name fall back on the icon's.
    const std::string name = words.Name.empty() ? icon.Name() : words.Name;
    // The caption overlaps the medal by 6. With a side of 92 the button is 110 high, and the
    // medal, raised by 9, ends exactly at its top.
    const Kit::Piece<Button> button = parent->AddChild(name)->SetSize({width, side + CaptionHeight - 6})->Add<Button>();
    const auto medal = Kit::Picture(button, MapArt("medal"), side).Named("Medal").At(Anchor::Center);
    medal.Owner()->Position.y = CaptionHeight / 2 - 3;
    // The medal holds the icon but not the caption.
    button->Squeezed = medal;
    button->Target = Kit::Picture(medal, std::move(icon), side * 0.66f).Named("Icon").At(Anchor::Center, {0, 1});
    button->PressedScale = 0.9f;
    const auto caption = Kit::Text(button, std::move(words.Text), Kit::Outlined).Named("Caption").FontSize(20);
    // Negative when the caption is wider than the button: (112 - 120) / 2 = -4 lets it stand out
    // by 4 on each side.
    const float beside = (width - captionWidth) / 2;
    caption.Dock(Anchor::Bottom, CaptionHeight, {beside, 0, beside, 0})->Style.Wrap = false;
    return button;
}
}

Sprite MapArt(std::string_view name)
{
    return "Art/Map/" + std::string(name);
}

Kit::Words MapWords(const char* id)
{
    // Loaded at the first call and kept for all later ones.
    static TextTable table("Map");
    Kit::Words words(table.Get(id));
    words.Name = id;
    return words;
}

Kit::Piece<Button> MapButton(Node parent, Sprite icon, Kit::Words words, float captionWidth)
{
    return Medal(parent, std::move(icon), std::move(words), 92, 112, captionWidth);
}

Kit::Piece<Button> StoryButton(Node parent, Sprite icon, Kit::Words words)
{
    const auto button = Medal(parent, std::move(icon), std::move(words), 132, 170, 170).FontSize(23);
    // Raised by 9 like the medal, so that the light is centred on it.
    const auto light = Kit::Box(button, "Light").At(Anchor::Center, {0, 9});
    Kit::Glow(light, 280);
    Kit::Rays(light, 250);
    // The light is added last and would otherwise cover the medal and caption.
    light->SendToBack();
    Kit::Pulse(button.Icon()->Owner());
    return button;
}

Kit::Piece<Button> MarkerPin(Node parent, Sprite icon)
{
    // With its pivot at the bottom the pin stands on its position, and MarkerEntrance makes it
    // grow out of the tip.
    const Kit::Piece<Button> pin =
        parent->AddChild("Marker")->SetPivot(Anchor::Bottom)->SetSize({104, 128})->Add<Button>();
    Kit::Picture(pin, Kit::Decor::Glow, 280).At(Anchor::Center, {0, 8}).Tint(Kit::Colors::Night);
    Kit::Picture(pin, Kit::Decor::Glow).Size(150, 60).At(Anchor::Bottom, {0, -24}).Tint(Kit::Colors::Lamp)->Fit =
        ImageFit::Stretch;
    // The bobbing moves this inner node, so the glow and caption keep still and the pin's own
    // position remains free for the caller to set.
    const auto floating = Kit::Box(pin, "Floating");
    Kit::Bob(floating, {0, 6}, 2);
    pin->Target = Kit::Panel(floating, MapArt("marker")).Named("Pin");
    // Taken from Target, which has to be set first. The icon hangs below this node and so moves
    // with the pin.
    pin->Squeezed = pin->Target->Owner();
    Kit::Picture(pin->Squeezed, std::move(icon), 56).Named("Icon").At(Anchor::Center, {0, 14});
    Kit::Text(pin, "", Kit::Outlined).Named("Caption").FontSize(20).Size(170, 28).At(Anchor::Bottom, {0, -26});
    return pin;
}

Ref<SimpleAnimationComponent> MarkerEntrance(Node pin)
{
    return Kit::Animate(pin, Clip()
                                 .Animate(pin, Property::Alpha, {{0, 0}, {0.2f, 1}})
                                 .Animate(pin, Property::Scale, {{0, 0}, {0.4f, 1, Ease::OutBack}}));
}
}
