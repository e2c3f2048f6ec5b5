/*
 * Sprites share a Texture and differ in the window they show of it; without a texture, size is
 * zero and text empty.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Render/Texture.h"

namespace Lanternfold
{
Sprite::Sprite(const std::string& path, Insets border)
    : Border(border), _Texture(path.empty() ? nullptr : Texture::Load(path))
{
}

bool Sprite::Exists(std::string_view path)
{
    return Texture::FindFile(path).has_value();
}

Sprite Sprite::FromBytes(std::string name, std::string bytes)
{
    return Sprite(Texture::FromBytes(std::move(name), std::move(bytes)));
}

std::string Sprite::Name() const
{
    const std::string path = ToText();
    // Without a slash rfind gives npos, which plus one wraps to 0 and keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

Vec2 Sprite::PixelSize() const
{
    return _Texture ? Vec2(_Texture->Size.Width, _Texture->Size.Height) * glm::abs(Window.Size()) : Vec2(0);
}

Sprite Sprite::Part(const Rect& window) const
{
    Sprite part = *this;
    // Windows nest: the left half of a window from 0.5 to 1 is 0.5 to 0.75.
    part.Window = {Window.At(window.Min), Window.At(window.Max)};
    part.Border = {};
    return part;
}

std::string Sprite::ToText() const
{
    return _Texture ? _Texture->Path : "";
}
}
