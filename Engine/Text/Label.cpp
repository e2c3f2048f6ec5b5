/*
 * Shows rich text inside its owner's rectangle, working in stages that each keep their result:
 * shaping, then arranging for a size, then painting. Measuring and hit tests go through the same
 * stages, so they agree with what is drawn. A new text or a changed style throws all the results
 * away; a new size just repeats the arranging. Painting goes over the glyphs once for each coat,
 * shadow, outline and face, and then adds the rules and inline pictures.
 */
#include "Engine/Text/Label.h"

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextLayout.h"

namespace Lanternfold
{
// Nothing is shaped before somebody measures or draws it.
struct Label::Cache
{
    // The style that the results below were made with.
    TextStyle Style;
    std::optional<ShapedText> Shaped;
    // Kept with the size that it was arranged for; a different size replaces it.
    std::optional<std::pair<Vec2, TextLayout>> Layout;
    // The same for a width, arranged without any fitting.
    std::optional<std::pair<float, Vec2>> Measured;
    float LastDensity = 0;
    // Zero until the first drawing.
    float RasterDensity = 0;

    void Forget()
    {
        Shaped.reset();
        Layout.reset();
        Measured.reset();
    }

    const ShapedText& Shape(const Label& label)
    {
        // Style can be changed from outside without notice, so it is compared on each use. Changes
        // of the text are reported by SetText.
        if (Style != label.Style)
        {
            Style = label.Style;
            Forget();
        }
        if (!Shaped)
            Shaped = ShapedText::Shape(label._Text, Style);
        return *Shaped;
    }

    // Pixels to a unit that glyphs are drawn with. While a clip scales the label the last one is kept, or every frame
    // would fill the atlas with new sizes.
    float Density(float now, float unscaled)
    {
        // A label that first appears at 0.2 while its full density is 2 starts with 2. At 0.4 in
        // the next drawing it keeps 2, and it takes a new value once two drawings in a row have
        // the same one. This makes Density a call to make once per drawing.
        if (RasterDensity == 0)
            RasterDensity = std::max(now, unscaled);
        else if (now == LastDensity)
            RasterDensity = now;
        LastDensity = now;
        return RasterDensity;
    }
};

namespace
{
// One coat of a text: its shadow, its outline or its face.
struct Coat
{
    Vec2 Shift{0};
    float Outline = 0;
    // Without one each character has its own.
    std::optional<Color> Tint;
};

// Holds references into the label's cache, so it is good for a single Draw.
struct TextPainter
{
    Painter& Target;
    const ShapedText& Text;
    const TextLayout& Layout;
    Vec2 Origin;
    Color Base;
    int Visible;
    float Density;

    float Em(int character) const { return Text.Styles[character].Size * Layout.Scale; }
    Color TintOf(const Coat& coat, int character) const
    {
        // The coat's tint comes first, then the character's own from its tags, then that of the
        // label.
        return coat.Tint.value_or(Text.Styles[character].Tint.value_or(Base));
    }

    void PaintGlyphs(const Coat& coat) const
    {
        // Upright text at its own size is put on whole pixels, which keeps it sharp.
        const Transform& toOutput = Target.ToOutput();
        // Holds when the text is neither turned nor skewed and its scale is the density that
        // glyphs are rasterized with. The minus is there because y runs down in the output.
        const bool sharp = toOutput.X == Vec2(Density, 0) && toOutput.Y == Vec2(0, -Density);
        for (const ShapedText::Glyph& glyph : Text.Glyphs)
        {
            // Stopping at the first hidden character relies on the glyphs lying in the order of
            // their characters.
            if (glyph.Character >= Visible)
                break;
            Vec2 pen = Origin + coat.Shift + Layout.Pens[glyph.Character] + glyph.Offset * Em(glyph.Character);
            int phase = 0;
            if (sharp)
            {
                const Vec2 exact = toOutput.Point(pen);
                // Heights go to whole pixels, but across, a third of a pixel is kept through the
                // phase. At x 10.7 the quad sits at 10 and the glyph is drawn with phase 2, two
                // thirds to the right, which keeps letter spacing even.
                const Vec2 whole(std::floor(exact.x), std::round(exact.y));
                phase = int((exact.x - whole.x) * GlyphAtlas::Phases);
                // Moves the pen by the rounding, turned from pixels back into units.
                pen += (whole - exact) / Vec2(Density, -Density);
            }
            const AtlasGlyph& drawn =
                GlyphAtlas::Get(*glyph.Face, glyph.Id, Em(glyph.Character) * Density, coat.Outline * Density, phase);
            Target.Use(drawn.Picture);
            Target.Quad({pen + drawn.Bounds.Min / Density, pen + drawn.Bounds.Max / Density}, UnitRect,
                        TintOf(coat, glyph.Character));
        }
    }

    void PaintRules() const
    {
        Target.Use({});
        for (int i = 0; i < Visible; ++i)
            for (const auto& [wanted, height] :
                 {std::pair(Text.Styles[i].Underline, -0.16f), {Text.Styles[i].Strike, 0.26f}})
                if (wanted)
                {
                    const Vec2 start = Origin + Layout.Pens[i] + Vec2(0, height * Em(i));
                    // At least one pixel thick, or the rules of small text would fade.
                    const Vec2 size(Text.Advances[i] * Layout.Scale, std::max(0.07f * Em(i), 1 / Density));
                    Target.Quad({start, start + size}, UnitRect, TintOf({}, i));
                }
    }

    void PaintSprites() const
    {
        for (const auto& [character, sprite] : Text.Sprites)
        {
            if (character >= Visible || !sprite)
                continue;
            const Vec2 native = sprite.NativeSize();
            // The longer side becomes SpriteSide ems and the ratio stays: a picture of 64 by 32 is
            // half as high as it is wide.
            const Vec2 size = native / std::max(native.x, native.y) * ShapedText::SpriteSide * Em(character);
            const Vec2 center(Text.Advances[character] * Layout.Scale / 2, 0.36f * Em(character));
            Target.Use(sprite, size);
            Target.Quad(Rect::Around(Origin + Layout.Pens[character] + center, size));
        }
    }
};
}

Label::Label(std::string text, TextStyle style, Color color)
    : Style(std::move(style)), _Text(std::move(text)), _Cache(std::make_unique<Cache>())
{
    Tint = color;
}

// Defined here because Cache is incomplete in the header, and its unique_ptr needs the full type
// to delete it.
Label::~Label() = default;

void Label::SetText(std::string text)
{
    // Setting the same text again costs neither a new shaping nor a layout pass.
    if (text == _Text)
        return;
    _Text = std::move(text);
    _Cache->Forget();
    // A label that does not size its owner cannot move anything else.
    if (FitsWidth || FitsHeight)
        Lifecycle::LayoutChanged();
}

std::string Label::PlainText() const
{
    std::u32string characters = RichText::Parse(_Text, Style).Characters;
    // U+FFFC is the object replacement character, a placeholder and not text to be read.
    std::erase(characters, U'\uFFFC');
    return EncodeUtf8(characters);
}

Vec2 Label::Measure(float width) const
{
    // Comes before the look at Measured, since Shape clears it when the style has changed.
    const ShapedText& text = _Cache->Shape(*this);
    if (!_Cache->Measured || _Cache->Measured->first != width)
        _Cache->Measured.emplace(width, TextLayout::ArrangeAtScale(text, Style, {width, 0}, 1).Size);
    return _Cache->Measured->second;
}

void Label::OnLayout()
{
    if (FitsWidth)
        Owner()->SetWidth(Measure().x);
    if (FitsHeight)
        Owner()->SetHeight(Measure(FitsWidth ? 0 : Owner()->Size().x).y);
}

const TextLayout& Label::LaidOut(Vec2 size) const
{
    // As in Measure, this must run first, or a layout made for an old style would be returned.
    const ShapedText& text = _Cache->Shape(*this);
    if (!_Cache->Layout || _Cache->Layout->first != size)
        _Cache->Layout.emplace(size, TextLayout::Arrange(text, Style, size));
    return _Cache->Layout->second;
}

// The top left corner of the block of text.
Vec2 Label::Origin(const Rect& rect) const
{
    const Vec2 size = LaidOut(rect.Size()).Size;
    // A block of 60 by 20 centred on the point (50, 20) gets its top left corner at (20, 30), as y
    // runs up.
    return rect.At(Style.Align) - size * Style.Align + Vec2(0, size.y);
}

Rect Label::TextRect() const
{
    const Rect rect = Owner()->LocalRect();
    const Vec2 origin = Origin(rect), size = LaidOut(rect.Size()).Size;
    return {origin - Vec2(0, size.y), origin + Vec2(size.x, 0)};
}

float Label::FittedSize() const
{
    return Style.Size * LaidOut(Owner()->LocalRect().Size()).Scale;
}

int Label::LineCount() const
{
    return LaidOut(Owner()->LocalRect().Size()).LineCount;
}

bool Label::IsClipped() const
{
    return !LaidOut(Owner()->LocalRect().Size()).Fits;
}

int Label::LinkAt(Vec2 worldPoint) const
{
    const Rect rect = Owner()->LocalRect();
    // Made relative to the origin, as the pens are.
    const Vec2 point = Owner()->WorldToLocal(worldPoint) - Origin(rect);
    const TextLayout& layout = LaidOut(rect.Size());
    // Filled by LaidOut just above.
    const ShapedText& text = *_Cache->Shaped;
    for (std::size_t i = 0; i < text.Styles.size(); ++i)
    {
        const float em = text.Styles[i].Size * layout.Scale;
        // From 0.3 em below the baseline to 1 em above it: at an em of 20, from -6 to 20.
        const Rect cell{layout.Pens[i] - Vec2(0, 0.3f * em),
                        layout.Pens[i] + Vec2(text.Advances[i] * layout.Scale, em)};
        if (text.Styles[i].Link >= 0 && cell.Contains(point))
            return text.Styles[i].Link;
    }
    return -1;
}

std::string Label::LinkId(int index) const
{
    const auto& links = _Cache->Shape(*this).Links;
    // Links depend on the text and style, not on a size, so shaping is enough.
    return index >= 0 && index < int(links.size()) ? links[index] : "";
}

void Label::Draw(Painter& painter, const Rect& rect) const
{
    if (_Text.empty())
        return;
    // Also makes sure that _Cache->Shaped, used below, is filled.
    const TextLayout& layout = LaidOut(rect.Size());
    const int count = int(layout.Pens.size());
    // The tint colours the letters only: tags, outline and icons take just its alpha.
    painter.KeepOnlyAlpha();
    // A negative VisibleCharacters shows the whole text; a number beyond its length is cut to it.
    const TextPainter text{painter,
                           *_Cache->Shaped,
                           layout,
                           Origin(rect),
                           Tint.WithAlpha(1),
                           VisibleCharacters < 0 ? count : std::min(VisibleCharacters, count),
                           _Cache->Density(glm::length(painter.ToOutput().Y), painter.PixelsPerUnit())};
    // Coats go from back to front. The shadow is as thick as the outline, so it matches the
    // outlined shape and not just the bare letters.
    if (ShadowOffset != Vec2(0))
        text.PaintGlyphs({ShadowOffset, OutlineWidth, ShadowColor});
    if (OutlineWidth > 0)
        text.PaintGlyphs({.Outline = OutlineWidth, .Tint = OutlineColor});
    text.PaintGlyphs({});
    text.PaintRules();
    text.PaintSprites();
}
}
