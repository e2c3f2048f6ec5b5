// Text in its object's rectangle, in the graphic's tint. Rich text knows these tags, which may stay unclosed:
// <sprite=N> <color=name> <color=#RRGGBBAA> <#rrggbb> <size=+8> <size=30> <size=80%> <b> <i> <u> <s> <link="id"> <br>,
// and <noparse>, inside which nothing is a tag. Whatever else stands between angle brackets is plain text.
#pragma once

#include "Engine/Render/Graphic.h"
#include "Engine/Text/TextStyle.h"

namespace Lanternfold
{
struct TextLayout;

class Label : public Graphic
{
public:
    TextStyle Style;
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black;
    Vec2 ShadowOffset{0};
    Color ShadowColor = Color::Black.WithAlpha(0.6f);
    // For typing a text out: how many characters are drawn, or -1 for all.
    int VisibleCharacters = -1;
    // The rectangle follows the text, in both directions or only in height.
    bool FitsWidth = false;
    bool FitsHeight = false;

    explicit Label(std::string text = "", TextStyle style = {}, Color color = {});
    ~Label() override;

    const std::string& Text() const { return _Text; }
    void SetText(std::string text);
    // As the player reads it, without tags.
    std::string PlainText() const;

    // What the text would take at its full size, wrapped at `width` if that is above 0.
    Vec2 Measure(float width = 0) const;
    // As set in the rectangle now, wrapped and shrunk.
    Rect TextRect() const;
    float FittedSize() const;
    int LineCount() const;
    // The text overflows the rectangle, or a word had to be cut in two.
    bool IsClipped() const;

    // The link under a world point, or -1.
    int LinkAt(Vec2 worldPoint) const;
    std::string LinkId(int index) const;

    void Draw(Painter& painter, const Rect& rect) const override;

private:
    struct Cache;

    void OnLayout() override;
    Vec2 Origin(const Rect& rect) const;
    const TextLayout& LaidOut(Vec2 size) const;

    std::string _Text;
    std::unique_ptr<Cache> _Cache;
};
}
