/*
 * Converts between numbers and text and rounds to int. The rounding functions and AddSaturated all
 * end in Saturate, which keeps the result within int.
 */
#include "Engine/Core/Numbers.h"

#include "Engine/Core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace Lanternfold
{
namespace
{
int Saturate(double whole)
{
    // Clamped while still a double, since casting a value outside int is undefined. Not-a-number
    // would pass through the clamp, so it is caught first.
    return std::isnan(whole) ? 0 : int(std::clamp(whole, double(INT_MIN), double(INT_MAX)));
}
}

int RoundToInt(double value)
{
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return Saturate(std::floor(value));
}

int CeilToInt(double value)
{
    return Saturate(std::ceil(value));
}

int AddSaturated(int a, int b)
{
    // A double holds the sum of any two ints exactly, so only Saturate changes it.
    return FloorToInt(double(a) + b);
}

std::string ToFixedText(double value, int decimals)
{
    return fmt::format("{:.{}f}", value, decimals);
}

std::string ToText(float value)
{
    return fmt::format("{}", value);
}

std::string ToText(double value)
{
    return fmt::format("{}", value);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars accepts no leading plus. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Stopping early is a failure too: "12px" gives nothing, not 12.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

// The template's body is visible only here, so a further type needs its own line or it will not
// link.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<unsigned> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<std::uint64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);
}
