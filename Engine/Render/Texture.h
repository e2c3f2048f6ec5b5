// The pixels behind sprites: an encoded file that is decoded when the display first needs it, or a bitmap that the
// engine keeps writing to (glyphs, video).
#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Painter.h"

#include <filesystem>
#include <map>

namespace Lanternfold
{
class Texture
{
public:
    // The rows of a live bitmap that the display has not seen yet.
    struct Rows
    {
        int First = 0;
        int End = 0;
    };

    std::string Path;
    PixelSize Size;
    Bitmap Live;
    Rows Changed;
    // What the display made of it.
    std::map<TextureVariant, std::shared_ptr<void>> Uploads;

    // These give nothing for a missing or damaged picture; Load logs it.
    static std::shared_ptr<Texture> Load(const std::string& path);
    static std::shared_ptr<Texture> FromBytes(std::string name, std::string bytes);
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    static std::optional<std::filesystem::path> FindFile(std::string_view path);
    static void ReleaseUnused();
    static int LoadedCount();

    bool IsLive() const { return !Live.Pixels.empty(); }
    void MarkChanged(int firstRow, int endRow);
    // Safe on any thread.
    std::optional<Bitmap> Decode(TextureVariant variant) const;

private:
    std::filesystem::path _File;
    std::string _Bytes;
};
}
