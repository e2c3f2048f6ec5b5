// The glyphs in use, each drawn once at the size that it has on screen and packed into shared pages.
#pragma once

#include "Engine/Render/Sprite.h"

namespace Lanternfold
{
class FontFace;

struct AtlasGlyph
{
    // Empty for a blank.
    Sprite Picture;
    // In pixels from the pen, y up.
    Rect Bounds;
};

namespace GlyphAtlas
{
// How many places between two pixels a glyph can start at.
inline constexpr int Phases = 3;

// Starts afresh when the pages have filled up with sizes that are no longer shown.
void BeginFrame();
const AtlasGlyph& Get(const FontFace& face, unsigned glyph, float size, float outline, int phase);
}
}
