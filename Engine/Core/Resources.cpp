/*
 * Maps relative paths to files below one root folder. Exists, ReadText and List all go through
 * Find, so its path check applies to each of them; SetRoot has to come before any lookup that
 * relies on the root.
 */
#include "Engine/Core/Resources.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace Lanternfold::Resources
{
namespace
{
std::filesystem::path RootFolder;

bool StaysInside(const std::filesystem::path& path)
{
    // Any ".." part is refused, even in "a/../b", which would stay inside; a name such as "a..b"
    // passes. System calls end a path at a zero character, so one inside is refused as well.
    return path.is_relative() && path.native().find('\0') == std::string::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}
}

void SetRoot(std::filesystem::path folder)
{
    RootFolder = std::move(folder);
}

const std::filesystem::path& Root()
{
    return RootFolder;
}

std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions)
{
    if (!StaysInside(path))
        return std::nullopt;
    for (const std::string_view extension : extensions)
    {
        std::filesystem::path file = RootFolder / path;
        // Appends without a separator, so "Map" and ".png" give "Map.png".
        file += extension;
        if (std::error_code ignored; std::filesystem::exists(file, ignored))
            return file;
    }
    return std::nullopt;
}

bool Exists(std::string_view path)
{
    return Find(path).has_value();
}

std::optional<std::string> ReadText(std::string_view path)
{
    const auto file = Find(path);
    auto text = file ? Files::Read(*file) : std::nullopt;
    if (!text)
        Log::ErrorOnce(Format("File not found: {0}", path));
    return text;
}

std::vector<std::string> List(std::string_view folder)
{
    std::vector<std::string> names;
    std::error_code ignored;
    // A missing folder, or one that cannot be opened, gives an empty list and no log line.
    if (const auto found = Find(folder))
        for (const auto& entry : std::filesystem::directory_iterator(*found, ignored))
            names.push_back(entry.path().filename());
    // Directory iteration has no fixed order.
    std::ranges::sort(names);
    return names;
}
}
