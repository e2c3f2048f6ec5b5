// Text, pictures and the containers that arrange them. Sizes are canvas units: the canvas is 768 high and from 1024
// (4:3) to 1792 (21:9) wide.
//
// A container fills a plain parent. In a column it takes the column's width and its own children's height; in a row,
// its children's size. Size, Width, Height and Flex override that.
#pragma once

#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Scenes/Kit/Piece.h"
#include "Scenes/Kit/Theme.h"

namespace Lanternfold::Kit
{
// An empty rectangle that fills its parent.
Piece<> Box(Node parent, std::string name = "Box");
// A surface that fills its parent, one of Kit::Skin or plain colour. It stops taps only when RaycastTarget is set.
Piece<Image> Panel(Node parent, Sprite skin);
Piece<Image> Panel(Node parent, Color color);

// Hidden children leave no gap. `align` is where the children gather.
Piece<LayoutGroup> Column(Node parent, float spacing = 12, Vec2 align = Anchor::Center);
Piece<LayoutGroup> Row(Node parent, float spacing = 12, Vec2 align = Anchor::Center);
// With 0 columns, as many as fit.
Piece<LayoutGroup> Grid(Node parent, Vec2 cellSize, int columns = 0, float spacing = 8);
// Takes the room that is left in a row or a column.
Piece<> Spacer(Node parent);

// Scrolls sideways for a row or a grid with Rows, otherwise up and down. Items go into `list->Content`.
Piece<ScrollView> ScrollList(Node parent, LayoutSettings layout = {.Spacing = 8});

// One line high and as wide as its parent (in a row, as its text). It wraps and shrinks to fit whatever size it has.
Piece<Label> Text(Node parent, Words words = {}, const Type& type = Body);
// As wide as its parent and as high as its text: for a column or a scroll list.
Piece<Label> Paragraph(Node parent, Words words = {}, const Type& type = Body);

// A square in which the whole picture is shown in its own proportions.
Piece<Image> Picture(Node parent, Sprite picture = {}, float side = 96);
// Covers its parent and is cut to it.
Piece<Image> Backdrop(Node parent, Sprite picture = {});
// A picture cut to its rectangle, in a brass frame.
Piece<Image> Framed(Node parent, Sprite picture, Vec2 size);
// A picture cut to a disc, in a ring named "Ring".
Piece<Image> Portrait(Node parent, Sprite picture = {}, float side = 96, Sprite ring = Decor::PortraitGold);
Piece<Image> Divider(Node parent);

// Each of these has a Caption(). A ribbon, red or blue, carries a title; a tag marks an offer; a stamp is ink on paper.
Piece<Image> Ribbon(Node parent, Words words, float width = 480, Tone tone = Tone::Red);
Piece<Image> Tag(Node parent, Words words, float width = 130);
Piece<Image> Stamp(Node parent, Words words, Color ink = Colors::Red);
}
