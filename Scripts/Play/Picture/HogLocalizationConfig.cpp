/*
 * Looks up an item's text, strips carriage returns and outer blanks, and on request upper-cases
 * and scrambles it; an unknown key is logged and gives an empty string.
 */
#include "Scripts/Play/Picture/HogLocalizationConfig.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Containers/Set.h"

namespace Lanternfold
{
std::string HogLocalizationConfig::GetItem(std::string_view key, bool shuffle, int shuffleCount, bool toUpper) const
{
    const std::string* found = _Items.Find(key);
    if (!found)
    {
        Log::Error("No localization for <{0}>", key);
        return "";
    }
    std::string text(Trim(ReplaceAll(*found, "\r", "")));
    if (toUpper)
        text = ToUpper(text);
    return shuffle ? Shuffle(text, shuffleCount) : text;
}

std::string HogLocalizationConfig::Shuffle(std::string_view text, int shuffleCount)
{
    std::vector<std::string> words = Split(text, ' ');
    for (std::string& word : words)
    {
        // Decoded first, so that whole characters change places and not single bytes of one.
        std::u32string letters = DecodeUtf8(word);
        Set<int> positions = IndexSet(CountOf(letters));
        // Each swap uses up two positions, so none undoes another. A five-letter word with a count
        // of 3 gets min(3, 5 / 2) = 2 swaps, and a one-letter word gets none.
        for (int swaps = std::min(std::clamp(shuffleCount, 1, 3), CountOf(letters) / 2); swaps > 0; --swaps)
        {
            const int first = positions.ExtractRandom();
            std::swap(letters[first], letters[positions.ExtractRandom()]);
        }
        word = EncodeUtf8(letters);
    }
    return Join(words, " ");
}
}
