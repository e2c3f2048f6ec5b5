// What differs from one release of the game to the next: addresses, keys, unit ids. The defaults are in
// Content/Config/Deployment.json; a deployment.json in the data folder overrides single entries. Nested entries go by
// dotted names ("Links.Support").
#pragma once

#include "Platform/Service.h"

#include <string>

namespace Lanternfold
{
class Deployment : public Service<Deployment>
{
public:
    // Empty when there is none.
    virtual std::string Get(const std::string& name) const = 0;
    // For this run only.
    virtual void Override(const std::string& name, std::string value) = 0;

    bool IsOn(const std::string& name) const { return Get(name) == "true"; }
};
}
