// Text is UTF-8 in std::string everywhere. These helpers work by code point where that matters.
#pragma once

#include "Engine/Core/Numbers.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lanternfold
{
// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Covers Latin and Cyrillic; the other scripts that we ship have no case.
char32_t ToUpper(char32_t character);
std::string ToUpper(std::string_view text);

std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Fills {0}, {1} ... A placeholder without a value, and any other brace, stays as it is.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values)
{
    const std::array<std::string, sizeof...(Values)> texts{ToText(values)...};
    return FillPlaceholders(pattern, texts);
}
}
