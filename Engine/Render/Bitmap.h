// Pixels in memory: RGBA bytes, top row first, alpha not premultiplied.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Lanternfold
{
struct PixelSize
{
    int Width = 0;
    int Height = 0;
};

struct Bitmap
{
    using Pixel = std::array<std::uint8_t, 4>;

    int Width = 0;
    int Height = 0;
    bool Opaque = false;
    std::vector<Pixel> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Both take a PNG, JPEG or WebP file. Measuring reads only the header.
    static std::optional<PixelSize> Measure(std::string_view file);
    static std::optional<Bitmap> Decode(std::string_view file);

    Pixel& At(int x, int y) { return Pixels[std::size_t(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }

    Bitmap Halved() const;
    void MakeGrey();
    void Premultiply();
    // Gives clear pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
    void BleedEdges();
};
}
