// Remote settings as one JSON object in the data folder. A value that is itself JSON, such as "PigBankConfig", may be
// written in place or as a string. A file that cannot be read is logged and leaves the values as they were.
#pragma once

#include "Platform/RemoteSettings.h"

#include <filesystem>
#include <map>

namespace Lanternfold
{
class FileRemoteSettings : public RemoteSettings, public Referable
{
public:
    static constexpr const char* FileName = "remote-settings.json";

    explicit FileRemoteSettings(const std::filesystem::path& dataFolder) : _File(dataFolder / FileName) {}

    void Fetch() override;

private:
    std::optional<std::string> Find(std::string_view key) const override;
    void Reload();

    std::filesystem::path _File;
    std::map<std::string, std::string, std::less<>> _Values;
};
}
