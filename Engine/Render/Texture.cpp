/*
 * Loaded shares one Texture for each path. Load only measures the file, and Decode reads the file
 * or the kept bytes afresh at each call, keeping no pixels. Textures made from bytes or a bitmap
 * stay out of Loaded and live only as long as their holders.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/RunReset.h"

#include <fstream>

namespace Lanternfold
{
namespace
{
std::unordered_map<std::string, std::shared_ptr<Texture>> Loaded;
const RunReset Reset([] { Loaded.clear(); });

std::optional<PixelSize> MeasureFile(const std::filesystem::path& file)
{
    std::string header(1024, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), std::streamsize(header.size()));
    const auto size = Bitmap::Measure(header);
    // The size can lie beyond the first 1024 bytes, as in a JPEG with long metadata ahead of it;
    // only then is the whole file read.
    return size ? size : Bitmap::Measure(Files::Read(file).value_or(""));
}
}

std::optional<std::filesystem::path> Texture::FindFile(std::string_view path)
{
    return Resources::Find(path, {".png", ".webp", ".jpg"});
}

std::shared_ptr<Texture> Texture::Load(const std::string& path)
{
    if (const auto found = Loaded.find(path); found != Loaded.end())
        return found->second;
    const auto file = FindFile(path);
    const auto size = file ? MeasureFile(*file) : std::nullopt;
    if (!size)
    {
        // A failure is not entered in Loaded, so a later call looks for the file again.
        Log::ErrorOnce((file ? "Damaged picture: " : "Picture not found: ") + path);
        return nullptr;
    }
    const auto texture = std::make_shared<Texture>();
    texture->Path = path;
    texture->Size = *size;
    texture->_File = *file;
    return Loaded[path] = texture;
}

std::shared_ptr<Texture> Texture::FromBytes(std::string name, std::string bytes)
{
    const auto size = Bitmap::Measure(bytes);
    // Decodes once just to refuse bytes whose header is good but whose body is not.
    if (!size || !Bitmap::Decode(bytes))
        return nullptr;
    const auto texture = std::make_shared<Texture>();
    texture->Path = std::move(name);
    texture->Size = *size;
    texture->_Bytes = std::move(bytes);
    return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap)
{
    const auto texture = std::make_shared<Texture>();
    texture->Size = {bitmap.Width, bitmap.Height};
    texture->Live = std::move(bitmap);
    return texture;
}

void Texture::ReleaseUnused()
{
    // A count of 1 is the reference held by Loaded itself.
    std::erase_if(Loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

int Texture::LoadedCount()
{
    return int(Loaded.size());
}

void Texture::MarkChanged(int firstRow, int endRow)
{
    // One range spans both changes, with the end row excluded: rows 2 to 4 and then 10 to 12
    // become 2 to 12.
    if (Changed.End > Changed.First)
        Changed = {std::min(Changed.First, firstRow), std::max(Changed.End, endRow)};
    else
        Changed = {firstRow, endRow};
}

// Display calls this from several threads at once, so it must not change the texture.
std::optional<Bitmap> Texture::Decode(TextureVariant variant) const
{
    auto bitmap = Bitmap::Decode(_File.empty() ? _Bytes : Files::Read(_File).value_or(""));
    if (!bitmap)
        return std::nullopt;
    for (int i = 0; i < variant.Halvings; ++i)
        bitmap = bitmap->Halved();
    if (variant.Grey)
        bitmap->MakeGrey();
    if (variant.Premultiplied)
        bitmap->Premultiply();
    else
        bitmap->BleedEdges();
    return bitmap;
}
}
