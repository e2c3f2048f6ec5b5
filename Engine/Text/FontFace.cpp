/*
 * Opens a font file twice, once for FreeType and once for HarfBuzz, and keeps both handles in one
 * FontFace. Shape turns characters into glyph ids with advances and offsets in ems, independent of
 * size; Rasterize takes such an id and draws it at a pixel size as a tight alpha bitmap. Both
 * number glyphs by their index in the same file, which is what lets an id pass from one library to
 * the other.
 */
#include "Engine/Text/FontFace.h"

#include <ft2build.h>
#include <hb.h>

#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace Lanternfold
{
namespace
{
// Set as HarfBuzz's scale, so an advance of 2048 comes out as 0.5 em after the division in Shape.
constexpr float UnitsPerEm = 4096;

FT_Library Library()
{
    // Opened on first use, shared by the faces and the stroker, and not closed here.
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return library;
}

// FreeType counts in 64ths of a pixel: 1.5 becomes 96. Anything finer is cut off.
FT_Pos To26Dot6(float pixels)
{
    return FT_Pos(pixels * 64);
}

void Thicken(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, To26Dot6(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The false picks the outer border, so the result is the filled shape grown outwards; the true
    // frees the old glyph as it is replaced.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}
}

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file)
{
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.c_str(), 0, &face) != 0)
        return nullptr;
    auto opened = std::make_unique<FontFace>();
    opened->_Face.reset(face, FT_Done_Face);

    // The HarfBuzz face holds its own reference to the blob and the font one to the face, so these
    // two locals can be let go at the end.
    const std::shared_ptr<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const std::shared_ptr<hb_face_t> shaper(hb_face_create(blob.get(), 0), hb_face_destroy);
    opened->_Font.reset(hb_font_create(shaper.get()), hb_font_destroy);
    hb_font_set_scale(opened->_Font.get(), int(UnitsPerEm), int(UnitsPerEm));
    return opened;
}

bool FontFace::Has(char32_t character) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_Font.get(), character, &glyph);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text) const
{
    // Letters are typed out and spaced one by one, which a ligature would not survive.
    static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, unsigned(-1)};
    const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    // Gives each character its index as its cluster, which Shape hands on as ShapedGlyph::Cluster.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in what is still unset, which is the script, as direction and language are given
    // above.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_Font.get(), buffer.get(), &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint, int(infos[i].cluster), float(places[i].x_advance) / UnitsPerEm,
                          Vec2(places[i].x_offset, places[i].y_offset) / UnitsPerEm});
    return glyphs;
}

GlyphCoverage FontFace::Rasterize(unsigned id, float size, float outline, float shift) const
{
    FT_Glyph glyph = nullptr;
    // At 72 dpi a point is a pixel, so `size` can be passed as it is. The size is state of the
    // shared face and is set anew on each call.
    if (FT_Set_Char_Size(_Face.get(), 0, To26Dot6(size), 72, 72) != 0 ||
        FT_Load_Glyph(_Face.get(), id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(_Face->glyph, &glyph) != 0)
        return {};
    if (outline > 0)
        Thicken(glyph, outline);

    GlyphCoverage coverage;
    FT_Vector origin{To26Dot6(shift), 0};
    // The true swaps the outline for its bitmap and frees the outline. On failure the glyph stays
    // what it was, so FT_Done_Glyph below is right in both cases.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0)
    {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        coverage = {drawn->left, drawn->top, int(drawn->bitmap.width), int(drawn->bitmap.rows)};
        for (int y = 0; y < coverage.Height; ++y)
        {
            // Rows lie `pitch` bytes apart, which can be more than the width; Alpha gets them
            // without the gap.
            const std::uint8_t* row = drawn->bitmap.buffer + y * drawn->bitmap.pitch;
            coverage.Alpha.insert(coverage.Alpha.end(), row, row + coverage.Width);
        }
    }
    FT_Done_Glyph(glyph);
    return coverage;
}
}
