// How scores and durations are written for the player. Durations drop their fraction of a second first.
#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <string_view>

namespace Lanternfold
{
class Utils
{
public:
    // The unit words, in the player's language once Localization::Initialize has run.
    static inline std::string Day = "d";
    static inline std::string Hour = "h";
    static inline std::string Min = "min";
    static inline std::string Sec = "sec";

    static constexpr Color ToColor(int r, int g, int b) { return {float(r) / 255, float(g) / 255, float(b) / 255, 1}; }

    // "007"
    static std::string Padded(int number, std::size_t digits);
    // "1 234 567"
    static std::string ScoreToString(int score);
    // "2 min 30 sec"
    static std::string TimeToMinSec(double time);
    // "2d 5h", "1h 0min" or "59:59"
    static std::string TimeToStringClever(double time);
    // "62:05"
    static std::string TimeToStringMS(double time);
    // "1:23", the tag, ":045"
    static std::string TimeToStringMilliseconds(double time, std::string_view tag);

    // True for a GUID in any of its usual spellings, except the one of all zeros.
    static bool IsGuid(std::string_view id);
};
}
