/*
 * Builds player-facing text from scores and durations, and recognises a GUID by its shape. The
 * duration formats cut the time to whole seconds in one shared helper, then split it by the unit
 * constants. The unit words are shared static strings, so a change to them shows in the next text
 * built.
 */
#include "Scripts/App/Utils.h"

#include "Engine/Core/RunReset.h"
#include "Engine/Core/Strings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Lanternfold
{
namespace
{
constexpr int Minute = 60;
constexpr int OneHour = 60 * Minute;
constexpr int OneDay = 24 * OneHour;

// These repeat the defaults in the header, so the two must change together.
const RunReset ResetUnits([] {
    Utils::Day = "d";
    Utils::Hour = "h";
    Utils::Min = "min";
    Utils::Sec = "sec";
});

int WholeSeconds(double time)
{
    return RoundToInt(std::trunc(time));
}
}

std::string Utils::Padded(int number, std::size_t digits)
{
    const std::string text = ToText(number);
    // The min keeps the unsigned subtraction from wrapping when the number is longer than digits;
    // such a number comes back whole.
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

std::string Utils::ScoreToString(int score)
{
    std::string text = ToText(score);
    const int firstDigit = score < 0 ? 1 : 0;
    // Going from the right keeps the places still to come valid: 1234567 is split at 4, then at 1.
    // Leaving out the sign keeps -123 whole.
    for (int position = int(text.size()) - 3; position > firstDigit; position -= 3)
        text.insert(std::size_t(position), 1, ' ');
    return text;
}

std::string Utils::TimeToMinSec(double time)
{
    const int seconds = WholeSeconds(time);
    // Zero would add no part below and give an empty text.
    if (seconds == 0)
        return "0";
    std::vector<std::string> parts;
    if (seconds >= Minute)
        parts.push_back(Format("{0} {1}", seconds / Minute, Min));
    if (seconds % Minute > 0)
        parts.push_back(Format("{0} {1}", seconds % Minute, Sec));
    return Join(parts, " ");
}

std::string Utils::TimeToStringClever(double time)
{
    const int seconds = WholeSeconds(time);
    if (seconds >= OneDay)
        return Format("{0}{1} {2}{3}", seconds / OneDay, Day, seconds % OneDay / OneHour, Hour);
    if (seconds >= OneHour)
        return Format("{0}{1} {2}{3}", seconds / OneHour, Hour, seconds % OneHour / Minute, Min);
    return TimeToStringMS(seconds % OneHour);
}

std::string Utils::TimeToStringMS(double time)
{
    const int seconds = WholeSeconds(time);
    return Format("{0}:{1}", seconds / Minute, Padded(seconds % Minute, 2));
}

std::string Utils::TimeToStringMilliseconds(double time, std::string_view tag)
{
    // A fraction of 0.9996 rounds to 1000, which has four digits, so it is held at 999.
    const int milliseconds = std::min(RoundToInt((time - WholeSeconds(time)) * 1000), 999);
    return Format("{0}{1}:{2}", TimeToStringMS(time), tag, Padded(milliseconds, 3));
}

bool Utils::IsGuid(std::string_view id)
{
    std::string shape(Trim(id));
    // Must be worked out before the replacement, which turns the other hex digits into zeros too.
    const bool allZero = shape.find_first_of("123456789abcdefABCDEF") == std::string::npos;
    std::ranges::replace_if(
        shape, [](unsigned char character) { return std::isxdigit(character); }, '0');

    const std::string grouped = "00000000-0000-0000-0000-000000000000";
    return !allZero && (shape == std::string(32, '0') || shape == grouped || shape == "{" + grouped + "}" ||
                        shape == "(" + grouped + ")");
}
}
