#include "Engine/Text/TextLayout.h"

#include "Engine/Text/Fonts.h"

#include <linebreak.h>

namespace Lanternfold
{
namespace
{
// A line's box in ems. It is the same for every font, and puts capitals in its middle.
constexpr float LineHeight = 1.24f;
constexpr float Baseline = 0.98f;
// How much of a line's box is air, which may stand outside the rectangle.
constexpr float Air = 0.24f;
constexpr float Tolerance = 0.05f;

bool IsHangul(char32_t character)
{
    return (character >= 0xAC00 && character <= 0xD7A3) || (character >= 0x1100 && character <= 0x11FF) ||
           (character >= 0x3130 && character <= 0x318F);
}

// With the long-vowel mark and the middle dot of names (ジャック・ハーパー).
bool IsKatakana(char32_t character)
{
    return (character >= 0x30A1 && character <= 0x30FF) || (character >= 0x31F0 && character <= 0x31FF) ||
           (character >= 0xFF66 && character <= 0xFF9F);
}

// Small kana and the long-vowel mark belong to the sound before them, so no line may begin with one.
bool LeansOnThePrevious(char32_t character)
{
    static constexpr std::u32string_view Small = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｧｨｩｪｫｬｭｮｯｰ";
    return Small.find(character) != Small.npos || (character >= 0x31F0 && character <= 0x31FF);
}

bool IsBlank(char32_t character)
{
    return character == U' ' || character == U'\n' || character == U'\u3000';
}

bool IsHiragana(char32_t character)
{
    return (character >= 0x3041 && character <= 0x3096) || (character >= 0x309D && character <= 0x309F);
}

bool IsKanji(char32_t character)
{
    return (character >= 0x4E00 && character <= 0x9FFF) || (character >= 0x3400 && character <= 0x4DBF) ||
           (character >= 0xF900 && character <= 0xFAFF) || character == U'々' || character == U'〆';
}

// Japanese is written without spaces but read in phrases: a word in kanji or katakana with the kana that follow it
// ("天井の", "報奨金を"). A phrase ends after its kana, where a new kanji or katakana word begins; a quotation's
// closing mark keeps the particle after it.
bool InOnePhrase(char32_t before, char32_t after)
{
    const auto japanese = [](char32_t c) { return IsKanji(c) || IsHiragana(c) || IsKatakana(c); };
    if (IsHiragana(after))
        return japanese(before) || std::u32string_view(U"」』）】").find(before) != std::u32string_view::npos;
    return japanese(before) && japanese(after) && !IsHiragana(before);
}

std::vector<ShapedText::LineEnd> FindBreaks(const std::u32string& source)
{
    using enum ShapedText::LineEnd;
    // Korean is broken between words, as a Latin text is; a katakana word or name is kept whole, as one; and an icon
    // stays with its number.
    std::u32string text = source;
    std::ranges::replace_if(
        text, [](char32_t c) { return IsHangul(c) || IsKatakana(c) || c == U'\uFFFC'; }, U'a');
    std::vector<char> kinds(text.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, kinds.data());
    std::vector<ShapedText::LineEnd> breaks;
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        const bool last = i + 1 == source.size();
        if (kinds[i] == LINEBREAK_MUSTBREAK)
            breaks.push_back(Free);
        else if (kinds[i] != LINEBREAK_ALLOWBREAK || (!last && LeansOnThePrevious(source[i + 1])))
            breaks.push_back(Never);
        else
            breaks.push_back(!last && InOnePhrase(source[i], source[i + 1]) ? InPhrase : Free);
    }
    return breaks;
}

struct Line
{
    std::size_t First;
    std::size_t End;
    bool CutsWord = false;
};

// A line ends at the last free break that fits, else inside a phrase, else it cuts the word.
Line NextLine(const ShapedText& text, std::size_t first, float room)
{
    std::size_t lastFree = first, lastInPhrase = first;
    float width = 0;
    for (std::size_t i = first; i < text.Characters.size(); ++i)
    {
        if (text.Characters[i] == U'\n')
            return {first, i + 1};
        width += text.Advances[i];
        if (width > room && i > first && !IsBlank(text.Characters[i]))
        {
            if (lastFree > first)
                return {first, lastFree};
            return lastInPhrase > first ? Line{first, lastInPhrase} : Line{first, i, true};
        }
        if (text.Breaks[i] == ShapedText::LineEnd::Free)
            lastFree = i + 1;
        else if (text.Breaks[i] == ShapedText::LineEnd::InPhrase)
            lastInPhrase = i + 1;
    }
    return {first, text.Characters.size()};
}

int VisibleCount(const ShapedText& text, std::size_t first, std::size_t end)
{
    return int(std::count_if(text.Characters.begin() + std::ptrdiff_t(first),
                             text.Characters.begin() + std::ptrdiff_t(end), [](char32_t c) { return !IsBlank(c); }));
}

// A paragraph that runs on without spaces, as Japanese does, must not end on a line of one or two characters: the line
// before hands down a few of its own, where it can do so and still fill half of its room.
void LengthenTheLastLine(const ShapedText& text, std::vector<Line>& lines, float room)
{
    if (lines.size() < 2)
        return;
    Line& before = lines[lines.size() - 2];
    Line& last = lines.back();
    if (before.CutsWord || IsBlank(text.Characters[before.End - 1]) || VisibleCount(text, last.First, last.End) > 2)
        return;
    // A line that had to end inside a phrase may end elsewhere in it.
    const auto weakest = text.Breaks[before.End - 1];
    float moved = 0, kept = 0;
    for (std::size_t i = last.First; i < last.End; ++i)
        moved += text.Advances[i];
    for (std::size_t i = before.First; i < before.End; ++i)
        kept += text.Advances[i];
    for (std::size_t end = before.End - 1; end > before.First; --end)
    {
        moved += text.Advances[end];
        kept -= text.Advances[end];
        if (moved > room || kept < room / 2)
            return;
        if (text.Breaks[end - 1] >= weakest && VisibleCount(text, end, last.End) >= 3)
        {
            before.End = last.First = end;
            return;
        }
    }
}

std::vector<Line> BreakLines(const ShapedText& text, float room)
{
    std::vector<Line> lines;
    for (std::size_t first = 0; first < text.Characters.size(); first = lines.back().End)
        lines.push_back(NextLine(text, first, room));
    LengthenTheLastLine(text, lines, room);
    return lines;
}
}

ShapedText ShapedText::Shape(std::string_view source, const TextStyle& style)
{
    ShapedText text{RichText::Parse(source, style)};
    const std::size_t count = text.Characters.size();
    text.Breaks = FindBreaks(text.Characters);
    text.Advances.resize(count);

    std::vector<const FontFace*> faces(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const CharacterStyle& look = text.Styles[i];
        if (look.InlineSprite >= 0)
        {
            text.Sprites.emplace_back(int(i), Sprite(Fonts::InlineSprite(look.InlineSprite)));
            text.Advances[i] = SpriteSide * 1.04f;
        }
        else if (text.Characters[i] != U'\n')
            faces[i] = Fonts::FaceFor(style.Font, look.Bold, look.Italic, text.Characters[i]);
    }
    for (std::size_t first = 0, end = 0; first < count; first = end)
    {
        while (end < count && faces[end] == faces[first])
            ++end;
        if (!faces[first])
            continue;
        for (const ShapedGlyph& glyph :
             faces[first]->Shape(std::u32string_view(text.Characters).substr(first, end - first)))
        {
            const int character = int(first) + glyph.Cluster;
            text.Glyphs.push_back(
                {faces[first], glyph.Id, character, glyph.Offset + Vec2(text.Advances[character], 0)});
            text.Advances[character] += glyph.Advance;
        }
    }
    for (std::size_t i = 0; i < count; ++i)
        text.Advances[i] = text.Advances[i] * text.Styles[i].Size + style.LetterSpacing;
    return text;
}

TextLayout TextLayout::ArrangeAtScale(const ShapedText& text, const TextStyle& style, Vec2 room, float scale)
{
    TextLayout layout{.Pens = std::vector<Vec2>(text.Characters.size()), .Scale = scale};
    const float wrapAt = style.Wrap && room.x > 0 ? (room.x + Tolerance) / scale : INFINITY;
    float top = 0;
    for (const Line& line : BreakLines(text, wrapAt))
    {
        float pen = 0, width = 0, em = 0;
        for (std::size_t i = line.First; i < line.End; ++i)
        {
            layout.Pens[i].x = pen;
            pen += text.Advances[i] * scale;
            width = IsBlank(text.Characters[i]) ? width : pen;
            em = std::max(em, text.Styles[i].Size * scale);
        }
        for (std::size_t i = line.First; i < line.End; ++i)
            layout.Pens[i] += Vec2(-width * style.Align.x, -top - Baseline * em);
        layout.Size = {std::max(layout.Size.x, width), top + LineHeight * em};
        layout.Fits &= !line.CutsWord && (room.x <= 0 || width <= room.x + 2 * Tolerance) &&
                       (room.y <= 0 || layout.Size.y - Air * em <= room.y + Tolerance);
        top += LineHeight * em * style.LineSpacing;
        ++layout.LineCount;
    }
    for (Vec2& pen : layout.Pens)
        pen.x += layout.Size.x * style.Align.x;
    return layout;
}

TextLayout TextLayout::Arrange(const ShapedText& text, const TextStyle& style, Vec2 room)
{
    TextLayout layout = ArrangeAtScale(text, style, room, 1);
    for (float size = style.Size; !layout.Fits && style.MinSize > 0 && size > style.MinSize;)
    {
        size = std::max(size - 1, style.MinSize);
        layout = ArrangeAtScale(text, style, room, size / style.Size);
    }
    return layout;
}
}
