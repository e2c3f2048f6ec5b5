// How a text is set. Fonts go by the names that Config/Fonts.json gives them.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
struct TextStyle
{
    std::string Font = "Body";
    float Size = 24;
    // When above 0, a text that does not fit its rectangle shrinks, down to this size.
    float MinSize = 0;
    // The text's place in its rectangle, as in Anchor; x also aligns the lines.
    Vec2 Align = Anchor::Center;
    bool Wrap = true;
    // Off for text from outside (names, server errors), whose tags must not act.
    bool Rich = true;
    bool Uppercase = false;
    float LineSpacing = 1;
    float LetterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};
}
