/*
 * Looks a text up by id in the current language and then in English, reading a language's file the
 * first time a lookup reaches it and keeping the rows in `_Rows`. The current language is worked
 * out anew at each lookup, so a change in the profile needs no reset here. Get adds a log line and
 * a shared fallback string to Find.
 */
#include "Scripts/UI/Localization/TextTable.h"

#include "Engine/Serialization/Serializer.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
LanguageType TextTable::CurrentLanguage()
{
    const int index = Profile::Exists() ? Profile::LanguageIndex() : 0;
    return index >= 0 && index < int(LanguageType::Count) ? LanguageType(index) : LanguageType::En;
}

std::string_view TextTable::FolderOf(LanguageType language)
{
    // The order must follow LanguageType, since the assertion checks only the count.
    static constexpr std::array Folders{"en", "ru", "fr", "ja", "pt-BR", "ko", "es", "de"};
    static_assert(Folders.size() == std::size_t(LanguageType::Count));
    return Folders.at(std::size_t(language));
}

bool TextTable::Exists() const
{
    return Resources::Exists(PathIn(LanguageType::En));
}

const std::string* TextTable::Find(std::string_view id) const
{
    for (const LanguageType language : {CurrentLanguage(), LanguageType::En})
    {
        const Rows& rows = RowsIn(language);
        if (const auto row = rows.find(id); row != rows.end())
            return &row->second;
    }
    return nullptr;
}

const std::string& TextTable::Get(std::string_view id) const
{
    static const std::string notFound = Globals::NotFound;
    if (const std::string* text = Find(id))
        return *text;
    Log::Error("{0}", id);
    return notFound;
}

std::string TextTable::PathIn(LanguageType language) const
{
    return Format("Texts/{0}/{1}.json", FolderOf(language), _Name);
}

const TextTable::Rows& TextTable::RowsIn(LanguageType language) const
{
    // A load that yields nothing is kept as an empty map, so it is not tried again.
    std::optional<Rows>& rows = _Rows[std::size_t(language)];
    if (!rows)
        rows = LoadJsonResource<Rows>(PathIn(language)).value_or(Rows());
    return *rows;
}
}
