// One font file: HarfBuzz shapes with it, FreeType draws from it.
#pragma once

#include "Engine/Core/Math.h"

#include <filesystem>
#include <memory>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace Lanternfold
{
// Lengths are in ems.
struct ShapedGlyph
{
    unsigned Id;
    // The index of its character.
    int Cluster;
    float Advance;
    Vec2 Offset;
};

struct GlyphCoverage
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Alpha;
};

class FontFace
{
public:
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file);

    bool Has(char32_t character) const;
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    // `size` and `outline`, by which the shape grows all round, and `shift` to the right are in pixels.
    GlyphCoverage Rasterize(unsigned glyph, float size, float outline, float shift) const;

private:
    std::shared_ptr<FT_FaceRec_> _Face;
    std::shared_ptr<hb_font_t> _Font;
};
}
