// What the kit's builders return. A piece is a Ref to its main component, it is a Node for putting things inside it,
// and it is placed by chained calls:
//
//     dialog->Price = Kit::Text(card, "", Kit::Heading).Size(200, 40).At(Anchor::Bottom, {0, 20});
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"

namespace Lanternfold::Kit
{
// Stops an object from following its content's width or height.
void StopFitting(Node object, bool width, bool height);
void SetFlex(Node object, float share);
// The object's button. Anything else is made one, which darkens when pressed.
Ref<Button> ButtonOf(Node object);

template <class T = Object>
class Piece : public Ref<T>
{
public:
    Piece(Ref<T> main = nullptr) : Ref<T>(std::move(main)) {}

    Node Owner() const
    {
        if constexpr (std::same_as<T, Object>)
            return *this;
        else
            return (*this)->Owner();
    }
    template <std::same_as<Node> N>
    requires(!std::same_as<T, Object>) operator N() const { return Owner(); }

    // Puts the piece's own `anchor` point on its parent's, moved by `position`. In a row or a column this takes it out
    // of the line.
    Piece At(Vec2 anchor, Vec2 position = {0, 0}) const
    {
        Owner()->Place(anchor, position)->IgnoresLayout = true;
        return *this;
    }
    Piece Size(float width, float height) const { return Width(width).Height(height); }
    Piece Size(float side) const { return Size(side, side); }
    Piece Width(float width) const
    {
        StopFitting(Owner()->SetWidth(width), true, false);
        return *this;
    }
    Piece Height(float height) const
    {
        StopFitting(Owner()->SetHeight(height), false, true);
        return *this;
    }
    // Covers the parent but for the margins: all, {horizontal, vertical} or {left, top, right, bottom}.
    Piece Fill(Insets margins = {}) const
    {
        StopFitting(Owner()->Stretch(margins), true, true);
        Owner()->IgnoresLayout = true;
        return *this;
    }
    // A strip along one edge of the parent.
    Piece Dock(Vec2 edge, float thickness, Insets margins = {}) const
    {
        StopFitting(Owner()->Dock(edge, thickness, margins), true, true);
        Owner()->IgnoresLayout = true;
        return *this;
    }
    // In a row or a column: takes the room that is left.
    Piece Flex(float share = 1) const
    {
        SetFlex(Owner(), share);
        return *this;
    }
    Piece Tilt(float degrees) const
    {
        Owner()->Angle = degrees;
        return *this;
    }
    Piece Named(std::string name) const
    {
        Owner()->Name = std::move(name);
        return *this;
    }
    Piece Hidden() const
    {
        Owner()->SetActive(false);
        return *this;
    }
    Piece Tint(Color color) const
    {
        Owner()->template GetBelow<Graphic>()->Tint = color;
        return *this;
    }

    // Makes any piece tappable. The handler plays the sound.
    template <class... Handler>
    Piece OnClick(Handler&&... handler) const
    {
        ButtonOf(Owner())->OnClick(std::forward<Handler>(handler)...);
        return *this;
    }

    // The first label on or in the piece, which the next three calls change.
    Ref<Label> Caption() const { return Owner()->template GetBelow<Label>(); }
    Piece FontSize(float size) const
    {
        const Ref<Label> label = Caption();
        label->Style.Size = size;
        label->Style.MinSize = std::min(label->Style.MinSize, size);
        return *this;
    }
    Piece Align(Vec2 anchor) const
    {
        Caption()->Style.Align = anchor;
        return *this;
    }
    // For text from outside, whose tags must not act.
    Piece Plain() const
    {
        Caption()->Style.Rich = false;
        return *this;
    }

    // A component of the object of that name inside the piece.
    template <class U = Image>
    Ref<U> Part(std::string_view name) const
    {
        return Owner()->Find(name)->template Get<U>();
    }
    Ref<Image> Icon() const { return Part("Icon"); }

    // Gives the piece's object a script.
    template <class U, class... Args>
    Piece<U> With(Args&&... args) const
    {
        return Owner()->template Add<U>(std::forward<Args>(args)...);
    }
};
}
