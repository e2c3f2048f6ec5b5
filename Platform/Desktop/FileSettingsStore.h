// The settings store as one file in the data folder. Each entry is a line with the value's length and the key, then the
// value itself, so any bytes come back as they went in.
#pragma once

#include "Platform/SettingsStore.h"

#include <filesystem>
#include <map>

namespace Lanternfold
{
class FileSettingsStore : public SettingsStore
{
public:
    // A damaged file is logged and copied aside, the last few such copies kept; the entries that are whole are kept.
    explicit FileSettingsStore(const std::filesystem::path& folder);

    std::string Get(const std::string& key) const override;
    bool Has(const std::string& key) const override { return _Values.contains(key); }
    void Set(const std::string& key, std::string value) override { _Values[key] = std::move(value); }
    void Remove(const std::string& key) override { _Values.erase(key); }
    bool Flush() override;

private:
    bool Parse(std::string_view content);

    std::filesystem::path _File;
    std::map<std::string, std::string> _Values;
};
}
