// From a tagged text to placed characters: shaped once, then broken into lines for whatever room there is.
#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Text/FontFace.h"
#include "Engine/Text/RichText.h"

namespace Lanternfold
{
struct ShapedText : RichText
{
    struct Glyph
    {
        const FontFace* Face;
        unsigned Id;
        int Character;
        // From the character's pen, in ems.
        Vec2 Offset;
    };

    // The side of an inline sprite, in ems.
    static constexpr float SpriteSide = 1.25f;

    std::vector<Glyph> Glyphs;
    std::vector<std::pair<int, Sprite>> Sprites;
    // Whether a line may end after a character: never, only when a Japanese phrase is longer than the whole line, or
    // freely.
    enum class LineEnd : std::uint8_t
    {
        Never,
        InPhrase,
        Free
    };

    // For each character: its width at full size, and whether a line may end after it.
    std::vector<float> Advances;
    std::vector<LineEnd> Breaks;

    static ShapedText Shape(std::string_view text, const TextStyle& style);
};

struct TextLayout
{
    // Each character's pen on its baseline, from the top left corner of the block.
    std::vector<Vec2> Pens;
    Vec2 Size{0};
    // How far the text was shrunk.
    float Scale = 1;
    int LineCount = 0;
    bool Fits = true;

    // A side of the room that is not above 0 sets no limit.
    static TextLayout Arrange(const ShapedText& text, const TextStyle& style, Vec2 room);
    static TextLayout ArrangeAtScale(const ShapedText& text, const TextStyle& style, Vec2 room, float scale);
};
}
