// One table of texts in all the game's languages: Content/Texts/<language>/<name>.json, a flat map from id to text.
// A language's file is read when a text is first wanted in it. A text that a translation lacks is given in English.
#pragma once

#include "Scripts/Data/Profile/LanguageType.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Lanternfold
{
class TextTable
{
public:
    // As in "Achievements" or "Episode_3/Clue".
    explicit TextTable(std::string name = "") : _Name(std::move(name)) {}

    // The player's language; English before there is a profile, or when the profile names none of ours.
    static LanguageType CurrentLanguage();
    // "en", "pt-BR" ...
    static std::string_view FolderOf(LanguageType language);

    bool Exists() const;
    // Null, and silent, for an unknown id.
    const std::string* Find(std::string_view id) const;
    // An unknown id is logged and gives "<not found>".
    const std::string& Get(std::string_view id) const;

private:
    using Rows = std::map<std::string, std::string, std::less<>>;

    std::string PathIn(LanguageType language) const;
    const Rows& RowsIn(LanguageType language) const;

    std::string _Name;
    mutable std::array<std::optional<Rows>, std::size_t(LanguageType::Count)> _Rows;
};
}
