// The read-only content that comes with the game, reached by paths relative to its folder ("Config/Episodes.json").
// A path that would leave the folder names nothing, so ids from a save are safe to build paths from.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lanternfold::Resources
{
void SetRoot(std::filesystem::path folder);
const std::filesystem::path& Root();

// The file at `path` with the first of the extensions that exists.
std::optional<std::filesystem::path> Find(std::string_view path,
                                          std::initializer_list<std::string_view> extensions = {""});
bool Exists(std::string_view path);
// A missing file is logged.
std::optional<std::string> ReadText(std::string_view path);
// The names of the files and folders in a folder, sorted.
std::vector<std::string> List(std::string_view folder);
}
