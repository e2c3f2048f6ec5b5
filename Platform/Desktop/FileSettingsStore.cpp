#include "Platform/Desktop/FileSettingsStore.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

namespace Lanternfold
{
FileSettingsStore::FileSettingsStore(const std::filesystem::path& folder) : _File(folder / "settings")
{
    const auto content = Files::Read(_File);
    if (!content && std::filesystem::exists(_File))
        throw EngineError("Cannot read " + _File.string() + ".");
    if (Parse(content.value_or("")))
        return;
    const std::string copy = _File.string() + ".damaged";
    Files::WriteAtomically(copy, *content);
    Log::Error("{0} is damaged; it was copied to {1}", _File.string(), copy);
}

bool FileSettingsStore::Parse(std::string_view content)
{
    while (!content.empty())
    {
        const std::size_t blank = content.find(' '), lineEnd = content.find('\n');
        if (lineEnd == content.npos || blank > lineEnd)
            return false;
        const auto length = ParseNumber<std::uint64_t>(content.substr(0, blank));
        const std::string key(content.substr(blank + 1, lineEnd - blank - 1));
        content.remove_prefix(lineEnd + 1);
        if (!length || *length >= content.size() || content[*length] != '\n')
            return false;
        _Values[key] = content.substr(0, *length);
        content.remove_prefix(*length + 1);
    }
    return true;
}

std::string FileSettingsStore::Get(const std::string& key) const
{
    const auto found = _Values.find(key);
    return found == _Values.end() ? "" : found->second;
}

bool FileSettingsStore::Flush()
{
    std::string content;
    for (const auto& [key, value] : _Values)
        content += Format("{0} {1}\n{2}\n", value.size(), key, value);
    try
    {
        Files::WriteAtomically(_File, content);
        return true;
    }
    catch (const EngineError& failure)
    {
        Log::Error("{0}", failure.what());
        return false;
    }
}
}
