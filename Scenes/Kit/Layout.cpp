/*
 * Builds text, pictures and containers as children of the node passed in. Containers start as a
 * Box(), which takes a fixed size under a parent with a LayoutGroup and stretches under a plain
 * one. Group() then decides, again from the kind of parent, which sides follow the content. These
 * choices are made once, at the call, so a parent needs its LayoutGroup and its size before
 * children are added.
 */
#include "Scenes/Kit/Layout.h"

namespace Lanternfold::Kit
{
namespace
{
constexpr float SmallestType = 15;
constexpr float LineHeight = 1.5f;

bool IsLaidOutAs(Node object, LayoutKind kind)
{
    const auto group = object->Get<LayoutGroup>();
    return group && group->Settings.Kind == kind;
}

// The room for one child. In a grid it is the cell, whatever the grid's own size. In a row or a
// column it is the parent less its padding: 420 wide with 28 on either side leaves 364. Padding
// larger than the parent gives 0, not a negative size.
Vec2 RoomIn(Node parent)
{
    const auto group = parent->Get<LayoutGroup>();
    if (!group)
        return parent->Size();
    const LayoutSettings& layout = group->Settings;
    return layout.Kind == LayoutKind::Grid ? layout.CellSize : glm::max(parent->Size() - layout.Padding.Size(), 0.0f);
}

Piece<LayoutGroup> Group(Node parent, std::string name, LayoutSettings settings)
{
    // Both flags are overwritten, so a caller that wants others sets them on the result. In a row
    // both are on, in a column only the height; under a grid or a plain parent both are off and
    // the size from Box() stands.
    settings.FitWidth = IsLaidOutAs(parent, LayoutKind::Row);
    settings.FitHeight = settings.FitWidth || IsLaidOutAs(parent, LayoutKind::Column);
    return Box(parent, std::move(name)).With<LayoutGroup>(settings);
}

Piece<Image> Sign(Node parent, std::string name, Sprite art, Vec2 size)
{
    return parent->AddChild(std::move(name))->SetSize(size)->Add<Image>(std::move(art));
}
}

Piece<> Box(Node parent, std::string name)
{
    const Node box = parent->AddChild(std::move(name));
    return parent->Get<LayoutGroup>() ? box->SetSize(RoomIn(parent)) : box->Stretch();
}

Piece<Image> Panel(Node parent, Sprite skin)
{
    return Box(parent, "Panel").With<Image>(std::move(skin));
}

Piece<Image> Panel(Node parent, Color color)
{
    return Box(parent, "Panel").With<Image>(color);
}

Piece<LayoutGroup> Column(Node parent, float spacing, Vec2 align)
{
    return Group(parent, "Column", {.Kind = LayoutKind::Column, .Spacing = spacing, .Align = align});
}

Piece<LayoutGroup> Row(Node parent, float spacing, Vec2 align)
{
    return Group(parent, "Row", {.Kind = LayoutKind::Row, .Spacing = spacing, .Align = align});
}

Piece<LayoutGroup> Grid(Node parent, Vec2 cellSize, int columns, float spacing)
{
    return Group(parent, "Grid",
                 {.Kind = LayoutKind::Grid, .Spacing = spacing, .CellSize = cellSize, .Columns = columns});
}

Piece<> Spacer(Node parent)
{
    return Piece(parent->AddChild("Spacer")).Flex();
}

Piece<ScrollView> ScrollList(Node parent, LayoutSettings layout)
{
    // Rows above 0 make a grid scroll sideways too. The content then fits its children along the
    // scrolling axis only, whatever fit flags came in with `layout`.
    const bool sideways = layout.Kind == LayoutKind::Row || layout.Rows > 0;
    layout.FitWidth = sideways;
    layout.FitHeight = !sideways;

    const auto list = Box(parent, "List").With<ScrollView>();
    list->Horizontal = sideways;
    list->Vertical = !sideways;
    list->Content = list.Owner()->AddChild("Content")->Dock(sideways ? Anchor::Left : Anchor::Top, 0);
    list->Content->Add<LayoutGroup>(layout);
    return list;
}

Piece<Label> Text(Node parent, Words words, const Type& type)
{
    const Node object = parent->AddChild(words.Name.empty() ? "Text" : words.Name);
    // A line is 1.5 times the type size, rounded up: size 15 gives 22.5, so 23. FontSize() does
    // not change this height later.
    object->SetSize({RoomIn(parent).x, std::ceil(type.Size * LineHeight)});
    // Text may shrink to 15, but smaller type keeps its own size as the minimum, so the minimum is
    // never above the size.
    const TextStyle style{.Font = type.Font, .Size = type.Size, .MinSize = std::min(type.Size, SmallestType)};
    const auto label = object->Add<Label>(std::move(words.Text), style, type.Tint);
    label->FitsWidth = IsLaidOutAs(parent, LayoutKind::Row);
    label->OutlineWidth = type.Outline;
    label->OutlineColor = Color::Hex(0x1a0f06, 0.9f);
    if (type.Shadow)
        label->ShadowOffset = {0, -2};
    return label;
}

Piece<Label> Paragraph(Node parent, Words words, const Type& type)
{
    const auto label = Text(parent, std::move(words), type);
    // In a row Text() lets the label grow as wide as its text. A paragraph has to keep its width,
    // or it would not wrap and its height would have nothing to follow.
    label->FitsWidth = false;
    label->FitsHeight = true;
    return label;
}

Piece<Image> Picture(Node parent, Sprite picture, float side)
{
    return parent->AddChild("Picture")->SetSize({side, side})->Add<Image>(std::move(picture), ImageFit::Contain);
}

Piece<Image> Backdrop(Node parent, Sprite picture)
{
    // In a row or a column Box() alone would take a place in the line; Fill() takes it out again.
    return Box(parent, "Backdrop").Fill().With<Image>(std::move(picture), ImageFit::Cover);
}

Piece<Image> Framed(Node parent, Sprite picture, Vec2 size)
{
    const auto image = Picture(parent, std::move(picture)).Size(size.x, size.y);
    image->Fit = ImageFit::Cover;
    // Negative margins push the frame outwards: a 200 by 100 picture gets a frame of 228 by 128.
    Panel(image, Skin::Frame).Named("Frame").Fill(-14);
    return image;
}

Piece<Image> Portrait(Node parent, Sprite picture, float side, Sprite ring)
{
    const auto image = Picture(parent, std::move(picture), side).Named("Portrait");
    image->Fit = ImageFit::Cover;
    // Half the side rounds the square into a disc. The radius and the ring's margin both come from
    // `side`, 48 and 13.44 for 96, so a later Size() leaves them unchanged.
    image->CornerRadius = side / 2;
    Panel(image, std::move(ring)).Named("Ring").Fill(-side * 0.14f);
    return image;
}

Piece<Image> Divider(Node parent)
{
    return Picture(parent, Decor::Divider).Named("Divider").Size(400, 16);
}

Piece<Image> Ribbon(Node parent, Words words, float width, Tone tone)
{
    // Any tone but Red gives the teal art.
    const Art art{tone == Tone::Red ? "ribbon_red" : "ribbon_teal", {90, 0}};
    const auto ribbon = Sign(parent, "Ribbon", art, {width, 88});
    // The margins leave the caption 344 by 47 of a 480 by 88 ribbon. The larger one at the bottom
    // lifts it above the middle.
    Text(ribbon, std::move(words), Title).FontSize(32).Fill({68, 14, 68, 27});
    return ribbon;
}

Piece<Image> Tag(Node parent, Words words, float width)
{
    const auto tag = Sign(parent, "Tag", Art{"tag", {20, 0}}, {width, 44});
    Text(tag, std::move(words), Outlined).FontSize(20).Fill({16, 4, 16, 7});
    return tag;
}

Piece<Image> Stamp(Node parent, Words words, Color ink)
{
    const auto stamp = Sign(parent, "Stamp", Skin::Stamp, {240, 80}).Tint(ink).Tilt(10);
    Text(stamp, std::move(words), InkHeading).Tint(ink).Fill({20, 14})->Style.Uppercase = true;
    return stamp;
}
}
