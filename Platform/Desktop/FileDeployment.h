// Deployment settings from the content's defaults, then the running local services' file that LANTERNFOLD_SERVICES
// names, then the data folder's overrides.
#pragma once

#include "Platform/Deployment.h"

#include <filesystem>
#include <map>

namespace Lanternfold
{
struct Document;

class FileDeployment : public Deployment
{
public:
    explicit FileDeployment(const std::filesystem::path& dataFolder);

    std::string Get(const std::string& name) const override;
    void Override(const std::string& name, std::string value) override { _Values[name] = std::move(value); }

private:
    void ReadFile(const std::filesystem::path& file);
    void Take(const Document& record, const std::string& prefix);

    std::map<std::string, std::string> _Values;
};
}
