/*
 * Turns a tagged string into code points with one style each. The parser walks from the front: a
 * tag it accepts changes the running style or appends a character, and anything else is appended
 * as text in the style of that moment. Colours and sizes nest through stacks, while switches and
 * the link are plain state. Characters and Styles grow together in Append, so one index serves
 * both.
 */
#include "Engine/Text/RichText.h"

#include "Engine/Core/Strings.h"

namespace Lanternfold
{
namespace
{
std::optional<Color> ParseColor(std::string_view value)
{
    static const std::map<std::string_view, std::uint32_t> Named{
        {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xFF6F61},    {"green", 0x00FF00}, {"blue", 0x0000FF},
        {"grey", 0x808080},  {"yellow", 0xFFEB04}, {"orange", 0xFF8000}, {"purple", 0xA020F0}};
    const auto named = Named.find(value);
    return named != Named.end() ? Color::Hex(named->second) : Color::FromText(value);
}

// Relative and percent sizes go by the style's own size, not by the tag around them, so nested
// ones do not add up. With a base of 24, 80% gives 19.2 and -4 gives 20.
std::optional<float> ParseSize(std::string_view value, float base)
{
    const bool percent = value.ends_with('%');
    const auto number = ParseNumber<float>(value.substr(0, value.size() - percent));
    // Clamping would let NaN through, so it is turned away here.
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    const bool relative = value.starts_with('+') || value.starts_with('-');
    return std::clamp(percent ? base * *number / 100 : relative ? base + *number : *number, 1.0f, 500.0f);
}

class Parser
{
public:
    explicit Parser(const TextStyle& style) : _Base(style) { _Now.Size = style.Size; }

    RichText Parse(std::string_view text)
    {
        while (!text.empty())
        {
            const std::size_t close = _Base.Rich && text.starts_with('<') ? text.find('>') : text.npos;
            if (close != text.npos && ApplyTag(text.substr(1, close - 1)))
            {
                text.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1, so a bracket that opened no tag is consumed as text and the
            // loop moves on. The run stops before the next bracket, which gets its own chance to
            // be a tag.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            for (const char32_t character : DecodeUtf8(_Base.Uppercase ? ToUpper(plain) : std::string(plain)))
                if (character != U'\r')
                    Append(character == U'\t' ? U' ' : character, _Now);
            text.remove_prefix(plain.size());
        }
        return std::move(_Result);
    }

private:
    void Append(char32_t character, const CharacterStyle& style)
    {
        _Result.Characters += character;
        _Result.Styles.push_back(style);
    }

    // A value that could not be read leaves the style alone and makes ApplyTag refuse the tag,
    // which then shows as text.
    template <class T, class Value>
    static bool Push(std::vector<T>& stack, T& current, const std::optional<Value>& value)
    {
        if (value)
            stack.push_back(std::exchange(current, *value));
        return value.has_value();
    }

    // A closing tag with nothing to close still counts as a tag: it vanishes and changes nothing.
    template <class T>
    static bool Pop(std::vector<T>& stack, T& current)
    {
        if (!stack.empty())
        {
            current = stack.back();
            stack.pop_back();
        }
        return true;
    }

    bool* Switch(std::string_view name)
    {
        return name == "b"         ? &_Now.Bold
               : name == "i"       ? &_Now.Italic
               : name == "u"       ? &_Now.Underline
               : name == "s"       ? &_Now.Strike
               : name == "noparse" ? &_Literal
                                   : nullptr;
    }

    bool ApplyTag(std::string_view tag)
    {
        if (_Literal && tag != "/noparse")
            return false;
        const bool closing = tag.starts_with('/');
        tag.remove_prefix(closing);
        const std::string_view name = tag.substr(0, tag.find('='));
        // Without an equals sign the name is the whole tag; the min keeps the start at its end,
        // where substr gives an empty value instead of throwing.
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        if (bool* flag = Switch(tag))
            *flag = !closing;
        else if (name == "color" || name.starts_with('#'))
            return closing ? Pop(_Colors, _Now.Tint)
                           : Push(_Colors, _Now.Tint, ParseColor(value.empty() ? name : value));
        else if (name == "size")
            return closing ? Pop(_Sizes, _Now.Size) : Push(_Sizes, _Now.Size, ParseSize(value, _Base.Size));
        else if (name == "link")
        {
            _Now.Link = closing ? -1 : int(_Result.Links.size());
            if (!closing)
                _Result.Links.emplace_back(value);
        }
        else if (const auto index = ParseNumber<int>(value); name == "sprite" && index >= 0)
        {
            // An empty index compares below 0, so there is a number here. The sprite goes into a
            // copy, since later characters must not carry it.
            CharacterStyle style = _Now;
            style.InlineSprite = *index;
            Append(U'\uFFFC', style);
        }
        else if (tag == "br")
            Append(U'\n', _Now);
        else
            return false;
        return true;
    }

    const TextStyle& _Base;
    RichText _Result;
    CharacterStyle _Now;
    std::vector<std::optional<Color>> _Colors;
    std::vector<float> _Sizes;
    bool _Literal = false;
};
}

RichText RichText::Parse(std::string_view text, const TextStyle& style)
{
    return Parser(style).Parse(text);
}
}
