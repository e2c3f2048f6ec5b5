#include "Platform/Desktop/FileSettingsStore.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

namespace Lanternfold
{
namespace
{
// Damaged files set aside: the newest under "settings.damaged", older ones numbered from 2.
constexpr int DamagedCopies = 3;

std::filesystem::path DamagedCopy(const std::filesystem::path& file, int number)
{
    return file.string() + (number == 1 ? ".damaged" : Format(".damaged.{0}", number));
}

// One entry from the front of the content, which loses it: a line with the value's length and the key, then the value
// and a line break, which the last entry may lack.
std::optional<std::pair<std::string, std::string>> TakeEntry(std::string_view& content)
{
    const std::size_t blank = content.find(' '), lineEnd = content.find('\n');
    if (lineEnd == content.npos || blank > lineEnd)
        return std::nullopt;
    const auto length = ParseNumber<std::uint64_t>(content.substr(0, blank));
    const std::size_t valueStart = lineEnd + 1;
    if (!length || *length > content.size() - valueStart ||
        (*length < content.size() - valueStart && content[valueStart + *length] != '\n'))
        return std::nullopt;
    std::pair<std::string, std::string> entry(content.substr(blank + 1, lineEnd - blank - 1),
                                              content.substr(valueStart, *length));
    content.remove_prefix(std::min(valueStart + *length + 1, content.size()));
    return entry;
}

// The entries, when every one of them is whole.
std::optional<std::map<std::string, std::string>> ParseWhole(std::string_view content)
{
    std::map<std::string, std::string> values;
    while (!content.empty())
        if (auto entry = TakeEntry(content))
            values.insert(std::move(*entry));
        else
            return std::nullopt;
    return values;
}
}

FileSettingsStore::FileSettingsStore(const std::filesystem::path& folder) : _File(folder / "settings")
{
    const auto content = Files::Read(_File);
    if (!content && std::filesystem::exists(_File))
        throw EngineError("Cannot read " + _File.string() + ".");
    if (Parse(content.value_or("")))
        return;
    // A second damage must not cost the copy of the first.
    std::error_code ignored;
    for (int number = DamagedCopies; number > 1; --number)
        std::filesystem::rename(DamagedCopy(_File, number - 1), DamagedCopy(_File, number), ignored);
    Files::WriteAtomically(DamagedCopy(_File, 1), *content);
    Log::Error("{0} is damaged; it was copied to {1}", _File.string(), DamagedCopy(_File, 1).string());
}

bool FileSettingsStore::Parse(std::string_view content)
{
    if (auto whole = ParseWhole(content))
    {
        _Values = std::move(*whole);
        return true;
    }
    // Up to the damage, and after it from the first line at which the rest of the file reads whole.
    std::string_view rest = content;
    while (auto entry = TakeEntry(rest))
        _Values.insert(std::move(*entry));
    const std::size_t damage = content.size() - rest.size();
    for (std::size_t lineEnd = content.find('\n', damage); lineEnd != content.npos;
         lineEnd = content.find('\n', lineEnd + 1))
        if (auto after = ParseWhole(content.substr(lineEnd + 1)); after && !after->empty())
        {
            _Values.merge(*after);
            break;
        }
    return false;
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
