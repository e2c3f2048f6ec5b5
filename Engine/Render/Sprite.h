// A picture, or a part of one, named by its resource path without the extension ("Art/Icons/coin"). Sprites are cheap
// to copy. The file is decoded when first drawn and released with the last scene that uses it. A missing or damaged
// file is logged once and draws nothing.
#pragma once

#include "Engine/Core/Math.h"

#include <memory>

namespace Lanternfold
{
class Texture;

class Sprite
{
public:
    // The nine-slice border, in canvas units.
    Insets Border;
    // The part of the texture that is shown, in fractions from its lower left corner.
    Rect Window = UnitRect;
    float PixelsPerUnit = 2;

    Sprite() = default;
    // An empty path gives an empty sprite.
    Sprite(const std::string& path, Insets border = {});
    Sprite(const char* path, Insets border = {}) : Sprite(std::string(path), border) {}
    explicit Sprite(std::shared_ptr<Texture> texture) : _Texture(std::move(texture)) {}

    static bool Exists(std::string_view path);
    // From the bytes of a PNG, JPEG or WebP file, such as a download. Empty, and silent, when they are none.
    static Sprite FromBytes(std::string name, std::string bytes);

    explicit operator bool() const { return _Texture != nullptr; }
    // The last part of the path.
    std::string Name() const;
    Vec2 PixelSize() const;
    Vec2 NativeSize() const { return PixelSize() / PixelsPerUnit; }
    // A window into this sprite's own window.
    Sprite Part(const Rect& window) const;
    const std::shared_ptr<Texture>& GetTexture() const { return _Texture; }
    bool operator==(const Sprite&) const = default;

    // In records a sprite is its path.
    std::string ToText() const;
    static std::optional<Sprite> FromText(std::string_view path) { return Sprite(std::string(path)); }

private:
    std::shared_ptr<Texture> _Texture;
};
}
