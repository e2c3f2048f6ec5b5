// The names of the things to find, plain or with their letters scrambled.
#pragma once

#include "Scripts/UI/Localization/TextTable.h"

namespace Lanternfold
{
class HogLocalizationConfig
{
public:
    std::string GetItem(std::string_view key, bool shuffle, int shuffleCount, bool toUpper) const;

    // Swaps one to three pairs of letters in every word.
    static std::string Shuffle(std::string_view text, int shuffleCount);

private:
    TextTable _Items{"Items"};
};
}
