// The pieces that the store's screens share. A ware is a card that is tapped as a whole; its button is only a face.
#pragma once

#include "Scenes/Kit/Kit.h"
#include "Scripts/UI/Widgets/AutoscaleText.h"

namespace Lanternfold::Wares
{
// A picture of Content/Art/Shop.
Sprite Art(std::string_view name);

// Build inside its Squeezed.
Kit::Piece<Button> Card(Node parent, std::string name, Vec2 size, Sprite skin = Kit::Skin::Slot);
// A picture in a pool of light.
Kit::Piece<Image> Showpiece(Node parent, Sprite picture, float side, Vec2 position, Color light = Kit::Colors::Lamp);
// A red rosette whose Caption() is a discount.
Kit::Piece<Image> Seal(Node parent);

// Faces along the lower edge of a card.
Kit::Piece<Image> Face(Node card, std::string_view enamel, Kit::Words words = {});
Kit::Piece<Image> VideoFace(Node card);
Ref<AutoscaleText> Price(Kit::Piece<Image> face);
}
