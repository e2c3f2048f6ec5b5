/*
 * Reads a picture's size from its file header, decodes whole files to RGBA through SDL_image, and
 * reworks the pixels. Halved weighs colours by alpha, so it needs pixels that Premultiply has not
 * touched. It also leaves wholly clear blocks black, so colours lent by BleedEdges are lost there
 * unless bleeding comes afterwards.
 */
#include "Engine/Render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace Lanternfold
{
namespace
{
constexpr int LargestSide = 8192;

// Bytes beyond the end read as zero, which no valid size is.
struct Header
{
    std::string_view Bytes;

    unsigned Byte(std::size_t at) const { return at < Bytes.size() ? std::uint8_t(Bytes[at]) : 0; }
    int Big16(std::size_t at) const { return int(Byte(at) << 8 | Byte(at + 1)); }
    int Little16(std::size_t at) const { return int(Byte(at + 1) << 8 | Byte(at)); }
    int Little24(std::size_t at) const { return int(Byte(at + 2) << 16) | Little16(at); }
    bool Has(std::size_t at, std::string_view tag) const
    {
        return at < Bytes.size() && Bytes.substr(at).starts_with(tag);
    }
};

// Walks the segments after the two-byte start mark. A segment's length counts its own two bytes
// but not the marker, hence the 2 added to each step. Markers C0 to C2 open a frame header, which
// holds the height before the width.
PixelSize MeasureJpeg(const Header& file)
{
    for (std::size_t at = 2; file.Byte(at) == 0xFF; at += 2 + std::size_t(file.Big16(at + 2)))
        if (const unsigned marker = file.Byte(at + 1); marker >= 0xC0 && marker <= 0xC2)
            return {file.Big16(at + 7), file.Big16(at + 5)};
    return {};
}

PixelSize MeasureWebp(const Header& file)
{
    if (file.Has(12, "VP8X"))
        return {file.Little24(24) + 1, file.Little24(27) + 1};
    // Two 14-bit numbers, each one less than its side, are packed from byte 21. For 300 by 200 the
    // bytes are 2B C1 31 00: the low 14 bits give 299, and 0x31C1 >> 6 gives 199.
    if (file.Has(12, "VP8L"))
        return {(file.Little16(21) & 0x3FFF) + 1, (file.Little24(22) >> 6 & 0x3FFF) + 1};
    return {file.Little16(26) & 0x3FFF, file.Little16(28) & 0x3FFF};
}
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(std::size_t(width) * height, fill)
{
}

std::optional<PixelSize> Bitmap::Measure(std::string_view file)
{
    const Header header{file};
    PixelSize size;
    // PNG sides take four bytes; one that needs the upper two is far over the limit.
    if (header.Has(1, "PNG") && header.Big16(16) == 0 && header.Big16(20) == 0)
        size = {header.Big16(18), header.Big16(22)};
    else if (header.Has(0, "\xFF\xD8"))
        size = MeasureJpeg(header);
    else if (header.Has(8, "WEBP"))
        size = MeasureWebp(header);
    if (std::min(size.Width, size.Height) <= 0 || std::max(size.Width, size.Height) > LargestSide)
        return std::nullopt;
    return size;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file)
{
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1), SDL_FreeSurface);
    // SDL_ConvertPixels is told only the format, so a palette or colour key has to become plain
    // RGBA first.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get())))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), surface->w * int(sizeof(Pixel))) != 0)
        return std::nullopt;
    bitmap.Opaque = surface->format->Amask == 0;
    return bitmap;
}

Bitmap Bitmap::Halved() const
{
    Bitmap half((Width + 1) / 2, (Height + 1) / 2);
    half.Opaque = Opaque;
    for (int y = 0; y < half.Height; ++y)
        for (int x = 0; x < half.Width; ++x)
        {
            unsigned red = 0, green = 0, blue = 0, alpha = 0;
            for (int corner = 0; corner < 4; ++corner)
            {
                // An odd side uses its last row or column twice: a width of 5 gives 3, and x = 2
                // reads column 4 both times.
                const Pixel& p = At(std::min(2 * x + corner % 2, Width - 1), std::min(2 * y + corner / 2, Height - 1));
                red += p[0] * p[3];
                green += p[1] * p[3];
                blue += p[2] * p[3];
                alpha += p[3];
            }
            // One opaque red pixel among three clear ones gives full red with alpha (255 + 3) / 4
            // = 64. Rounding up keeps a faint block from vanishing.
            if (alpha > 0)
                half.At(x, y) = {std::uint8_t(red / alpha), std::uint8_t(green / alpha), std::uint8_t(blue / alpha),
                                 std::uint8_t((alpha + 3) / 4)};
        }
    return half;
}

void Bitmap::MakeGrey()
{
    // The weights add up to 256, so white stays 255.
    for (Pixel& pixel : Pixels)
        pixel[0] = pixel[1] = pixel[2] = std::uint8_t((pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) >> 8);
}

void Bitmap::Premultiply()
{
    for (Pixel& pixel : Pixels)
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::uint8_t(pixel[channel] * pixel[3] / 255);
}

void Bitmap::BleedEdges()
{
    if (Opaque)
        return;
    // Alpha stays 0, so a pixel that has borrowed cannot lend, and colour spreads by just one
    // pixel. At the border the clamped neighbour is the clear pixel itself, which lends nothing.
    const auto borrow = [](Pixel& clear, const Pixel& neighbour) {
        if (neighbour[3] > 0)
            clear = {neighbour[0], neighbour[1], neighbour[2], 0};
    };
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (Pixel& pixel = At(x, y); pixel[3] == 0)
            {
                borrow(pixel, At(std::max(x - 1, 0), y));
                borrow(pixel, At(std::min(x + 1, Width - 1), y));
                borrow(pixel, At(x, std::max(y - 1, 0)));
                borrow(pixel, At(x, std::min(y + 1, Height - 1)));
            }
}
}
