/*
 * Turns the text that Find gives for a key into an int, float, bool or string. A key that is not
 * there yields the fallback silently, while a text that fails to parse yields it with an error in
 * the log.
 */
#include "Platform/RemoteSettings.h"

#include "Engine/Core/Log.h"

#include <cmath>

namespace Lanternfold
{
namespace
{
template <class T>
T OrFallback(std::optional<T> value, T fallback, std::string_view key, std::string_view kind)
{
    if (!value)
        Log::Error("Remote setting {0} is not {1}", key, kind);
    return value.value_or(fallback);
}

// Infinity and NaN count as unparsable, so GetFloat returns them only if the caller's own fallback
// is one.
std::optional<float> ParseFinite(std::string_view text)
{
    const std::optional<float> number = ParseNumber<float>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

// Case and surrounding blanks do not matter: " True " gives true. Other words, such as "1" or
// "yes", give nullopt and so lead to the fallback.
std::optional<bool> ParseSwitch(std::string_view text)
{
    const std::string word = ToUpper(Trim(text));
    return word == "TRUE" || word == "FALSE" ? std::optional(word == "TRUE") : std::nullopt;
}
}

int RemoteSettings::GetInt(std::string_view key, int fallback) const
{
    const auto text = Find(key);
    return text ? OrFallback(ParseNumber<int>(*text), fallback, key, "a whole number") : fallback;
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) const
{
    const auto text = Find(key);
    return text ? OrFallback(ParseFinite(*text), fallback, key, "a number") : fallback;
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) const
{
    const auto text = Find(key);
    return text ? OrFallback(ParseSwitch(*text), fallback, key, "true or false") : fallback;
}

std::string RemoteSettings::GetString(std::string_view key, const std::string& fallback) const
{
    return Find(key).value_or(fallback);
}
}
