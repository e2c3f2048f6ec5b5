// Rounding and the text forms of numbers. Nothing here depends on the locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lanternfold
{
// Halves go to the even neighbour. All three saturate at the ends of int; not-a-number gives 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// Stops at the ends of int instead of overflowing.
int AddSaturated(int a, int b);

// With exactly so many decimals.
std::string ToFixedText(double value, int decimals);
// The shortest digits that read back as the same number. Booleans are "True" and "False".
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(std::string_view value)
{
    return std::string(value);
}
template <std::integral T>
std::string ToText(T value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else
        return std::to_string(value);
}

// Reads a whole text, blanks around it aside, as int, unsigned, their 64-bit forms, float or double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);
}
