// Values by key with which the makers tune the game after its release.
#pragma once

#include "Engine/Core/Event.h"
#include "Platform/Service.h"

#include <optional>
#include <string>
#include <string_view>

namespace Lanternfold
{
class RemoteSettings : public Service<RemoteSettings>
{
public:
    // There are new values.
    Event<> UpdatedEvent;

    // Asks for the latest values. UpdatedEvent follows in a later frame, if the service has any to give.
    virtual void Fetch() = 0;

    // Each gives the fallback when there is no such key, and also, with an error, when its value is of another kind.
    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;
    std::string GetString(std::string_view key, const std::string& fallback) const;

protected:
    virtual std::optional<std::string> Find(std::string_view key) const = 0;
};
}
