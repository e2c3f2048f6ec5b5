/*
 * Converts between UTF-8 and code points and does the small text work around that: case, trimming,
 * splitting, joining and filling patterns. Upper-casing decodes, maps code point by code point and
 * encodes again, while the other helpers search the bytes directly. No state is kept but the
 * locale that ToUpper makes on first use.
 */
#include "Engine/Core/Strings.h"

#include <clocale>
#include <cwctype>

namespace Lanternfold
{
std::u32string DecodeUtf8(std::string_view text)
{
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The mask keeps the lead byte's payload: for C3 A9 it is 0x1F, so 3 << 6 | 0x29 gives
        // 0xE9.
        char32_t code = extra ? lead & (0x3F >> extra) : lead;
        int read = 0;
        // A byte that does not continue the sequence is left unread, so E2 82 41 gives one U+FFFD
        // and then 'A'.
        for (; read < extra && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            code = code << 6 | (text[i++] & 0x3F);
        // Smallest rejects overlong forms: C0 80 would decode to 0, below the 0x80 that two bytes
        // start from. Stray continuation bytes and surrogates fail too.
        const bool valid = read == extra && (extra || lead < 0x80) && lead < 0xF8 && code >= Smallest[extra] &&
                           code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        result += valid ? code : U'\uFFFD';
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text)
{
    constexpr unsigned Lead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t code : text)
    {
        const int extra = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
        result += char(Lead[extra] | code >> 6 * extra);
        for (int i = extra - 1; i >= 0; --i)
            result += char(0x80 | (code >> 6 * i & 0x3F));
    }
    return result;
}

char32_t ToUpper(char32_t character)
{
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? towupper_l(character, unicode) : std::towupper(character);
}

std::string ToUpper(std::string_view text)
{
    // One code point maps to one, so ß has to become two letters beforehand.
    std::u32string characters = DecodeUtf8(ReplaceAll(std::string(text), "ß", "SS"));
    for (char32_t& character : characters)
        character = ToUpper(character);
    return EncodeUtf8(characters);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    // "a,,b" split at commas gives three parts, the middle one empty, and empty text gives one
    // empty part.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.emplace_back(text.substr(0, end));
    parts.emplace_back(text);
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator)
{
    std::string result;
    for (std::size_t i = 0; i < parts.size(); ++i)
        result.append(i ? separator : "").append(parts[i]);
    return result;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    // Stepping over the inserted text keeps a replacement that contains `from` from being replaced
    // again without end.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values)
{
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : pattern.npos;
        const auto index =
            close == pattern.npos ? std::nullopt : ParseNumber<unsigned>(pattern.substr(i + 1, close - i - 1));
        if (index && *index < values.size())
        {
            // Values go to the result, not back into the pattern, so braces inside a value are not
            // filled.
            result += values[*index];
            i = close;
        }
        else
            result += pattern[i];
    }
    return result;
}
}
