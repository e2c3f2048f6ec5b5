/*
 * Supplies the shared parts of the store screens: art paths, pressable cards, lit pictures,
 * discount seals and price faces. A screen usually makes a Card, then builds a Showpiece and a
 * Face inside its Squeezed node, and passes the face to Price.
 */
#include "Scenes/Shop/Wares.h"

namespace Lanternfold::Wares
{
Sprite Art(std::string_view name)
{
    return "Art/Shop/" + std::string(name);
}

Kit::Piece<Button> Card(Node parent, std::string name, Vec2 size, Sprite skin)
{
    // Two nodes: the outer one keeps its size for the layout and holds the button, while the inner
    // surface shrinks to 0.97 when pressed.
    const Node object = parent->AddChild(std::move(name))->SetSize(size);
    const auto surface = Kit::Panel(object, std::move(skin)).Named("Card");
    const auto button = object->Add<Button>();
    button->Target = surface;
    button->Squeezed = surface.Owner();
    button->PressedScale = 0.97f;
    return button;
}

Kit::Piece<Image> Showpiece(Node parent, Sprite picture, float side, Vec2 position, Color light)
{
    // The glow is added first so that it lies behind the picture. A side of 170 gets a glow of
    // 229.5.
    Kit::Glow(parent, side * 1.35f, light.WithAlpha(0.7f)).At(Anchor::Center, position);
    return Kit::Picture(parent, std::move(picture), side).At(Anchor::Center, position);
}

Kit::Piece<Image> Seal(Node parent)
{
    const auto seal = Kit::Picture(parent, Art("seal"), 130).Tilt(10);
    Kit::Text(seal, {}, Kit::Outlined).FontSize(31).Fill(22)->Style.Wrap = false;
    return seal;
}

Kit::Piece<Image> Face(Node card, std::string_view enamel, Kit::Words words)
{
    // The face leaves 14 free on either side but never exceeds 210: a card 196 wide gives 168,
    // while 240 would give 212 and is cut to 210.
    const auto face = Kit::Panel(card, Sprite(Format("Art/Kit/button_{0}", enamel), {26, 26, 26, 30}))
                          .Named("Face")
                          .Size(std::min(card->Size().x - 28, 210.0f), 68)
                          .At(Anchor::Bottom, {0, 12});
    Kit::Text(face, std::move(words), Kit::Outlined).FontSize(27).Fill({14, 8, 14, 13});
    return face;
}

Kit::Piece<Image> VideoFace(Node card)
{
    const auto face = Face(card, "purple");
    Kit::Picture(face, Kit::Glyph("video"), 44).At(Anchor::Center, {0, 2});
    return face;
}

Ref<AutoscaleText> Price(Kit::Piece<Image> face)
{
    // Wrapping is off so that a long price stays on one line for AutoscaleText to fit. The face
    // must have a caption, which Face always adds.
    face.Caption()->Style.Wrap = false;
    return face.With<AutoscaleText>(face.Caption());
}
}
