/*
 * Draws a glyph the first time it is asked for and hands out the stored sprite after that. Glyphs
 * are set side by side on shelves, from the top of a page down, and a new page begins when the
 * last one is full. Size and outline are rounded before the lookup, so nearly equal requests share
 * a picture. BeginFrame drops everything at once, which is why a result from Get must not be kept
 * across it.
 */
#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Render/Texture.h"
#include "Engine/Text/FontFace.h"

namespace Lanternfold::GlyphAtlas
{
namespace
{
constexpr int PageSide = 1024;
// A limit checked between frames; a single frame may go beyond it.
constexpr std::size_t PagesKept = 5;
// Sizes are rounded to quarters of a pixel.
constexpr float SizeSteps = 4;

struct Key
{
    const FontFace* Face;
    // Glyph id in the low 24 bits, then size, outline and phase from bits 24, 40 and 56.
    std::uint64_t Shape;

    bool operator==(const Key&) const = default;
    std::size_t operator()(const Key& key) const { return std::hash<const void*>()(key.Face) ^ key.Shape; }
};

struct Shelves
{
    std::vector<std::shared_ptr<Texture>> Pages;
    std::unordered_map<Key, AtlasGlyph, Key> Glyphs;
    int X = 0;
    int Y = 0;
    int ShelfHeight = 0;
};

Shelves Atlas;

void MakeRoom(int width, int height)
{
    // With X at 1000 a glyph 40 wide would end at 1040, so it starts a new shelf below the tallest
    // glyph of this one.
    if (Atlas.X + width > PageSide)
    {
        Atlas.X = 0;
        Atlas.Y += std::exchange(Atlas.ShelfHeight, 0);
    }
    if (Atlas.Pages.empty() || Atlas.Y + height > PageSide)
    {
        // White and fully clear: Pack writes just the alpha, so filtering at the edges blends with
        // white, not with a dark colour.
        Atlas.Pages.push_back(Texture::FromBitmap(Bitmap(PageSide, PageSide, {255, 255, 255, 0})));
        Atlas.X = Atlas.Y = Atlas.ShelfHeight = 0;
    }
    Atlas.ShelfHeight = std::max(Atlas.ShelfHeight, height);
}

AtlasGlyph Pack(const GlyphCoverage& coverage)
{
    // A clear pixel all round keeps neighbours out of each other's filtering.
    const int width = coverage.Width + 2, height = coverage.Height + 2;
    // A blank is stored as an empty entry by Get and is not rasterized again.
    if (coverage.Alpha.empty() || width > PageSide || height > PageSide)
        return {};
    MakeRoom(width, height);
    Texture& page = *Atlas.Pages.back();
    for (int y = 0; y < coverage.Height; ++y)
        for (int x = 0; x < coverage.Width; ++x)
            page.Live.At(Atlas.X + 1 + x, Atlas.Y + 1 + y)[3] = coverage.Alpha[std::size_t(y) * coverage.Width + x];
    page.MarkChanged(Atlas.Y, Atlas.Y + height);

    const Vec2 size(width, height);
    // Sprite parts count from the bottom, rows from the top: a glyph 20 high at Y 0 starts at
    // 1004.
    const Vec2 inPage(Atlas.X, PageSide - Atlas.Y - height);
    const Vec2 fromPen(coverage.Left - 1, coverage.Top + 1 - height);
    Atlas.X += width;
    return {Sprite(Atlas.Pages.back()).Part({inPage / float(PageSide), (inPage + size) / float(PageSide)}),
            {fromPen, fromPen + size}};
}
}

void BeginFrame()
{
    if (Atlas.Pages.size() > PagesKept)
        Atlas = {};
}

const AtlasGlyph& Get(const FontFace& face, unsigned glyph, float size, float outline, int phase)
{
    // At most 2048 steps, which fits the 16 bits that the key has for it. A size of 12.1 gives 48
    // steps and is drawn at 12.
    const auto sizeSteps = std::uint64_t(std::clamp(size, 1.0f, 512.0f) * SizeSteps + 0.5f);
    const auto outlineSteps = std::uint64_t(std::clamp(outline, 0.0f, 32.0f) * SizeSteps + 0.5f);
    const auto [entry, isNew] =
        Atlas.Glyphs.try_emplace({&face, glyph | sizeSteps << 24 | outlineSteps << 40 | std::uint64_t(phase) << 56});
    if (isNew)
        entry->second = Pack(face.Rasterize(glyph, float(sizeSteps) / SizeSteps, float(outlineSteps) / SizeSteps,
                                            float(phase) / Phases));
    // Entries of an unordered_map do not move, so the reference outlasts further calls to Get.
    return entry->second;
}
}
