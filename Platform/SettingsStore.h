// Texts by key that outlive the run. Changes reach the disk when they are flushed.
#pragma once

#include "Platform/Service.h"

#include <string>

namespace Lanternfold
{
class SettingsStore : public Service<SettingsStore>
{
public:
    // Empty when there is none.
    virtual std::string Get(const std::string& key) const = 0;
    virtual bool Has(const std::string& key) const = 0;
    virtual void Set(const std::string& key, std::string value) = 0;
    virtual void Remove(const std::string& key) = 0;
    // A failure is logged; the changes stay pending.
    virtual bool Flush() = 0;
};
}
