// Reads the tags out of a text, leaving characters that each know how they are set.
#pragma once

#include "Engine/Text/TextStyle.h"

namespace Lanternfold
{
struct CharacterStyle
{
    float Size = 0;
    // Without one the label's own colour holds.
    std::optional<Color> Tint;
    int Link = -1;
    int InlineSprite = -1;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
};

struct RichText
{
    // An inline sprite stands as U+FFFC.
    std::u32string Characters;
    std::vector<CharacterStyle> Styles;
    std::vector<std::string> Links;

    static RichText Parse(std::string_view text, const TextStyle& style);
};
}
