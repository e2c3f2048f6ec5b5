// Every table under Content/Texts, in every language.
#include "Engine/Serialization/Serializer.h"
#include "Engine/Text/Fonts.h"
#include "Scripts/UI/Localization/TextTable.h"
#include "Tests/Support/ShellRun.h"

#include <regex>

namespace Lanternfold
{
namespace
{
using Rows = std::map<std::string, std::string>;

// By "<table>: <id>".
Rows TextsOf(LanguageType language)
{
    // Keys are made relative to the language's own folder, so the same row has the same key in
    // each language, such as "Map.json: Options".
    const std::filesystem::path folder = Resources::Root() / "Texts" / TextTable::FolderOf(language);
    Rows texts;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
    {
        if (!file.is_regular_file())
            continue;
        const std::string path = file.path().lexically_relative(Resources::Root());
        // A file that can't be loaded adds no rows. The comparison between languages then shows
        // its IDs as lacking on that side.
        for (auto& [id, text] : LoadJsonResource<Rows>(path).value_or(Rows()))
            texts[file.path().lexically_relative(folder).string() + ": " + id] = std::move(text);
    }
    return texts;
}

// Placeholders and tags, in any order.
std::multiset<std::string> MarksOf(const std::string& text)
{
    // Matches {0}, <b>, </b> and <#fff>. In "a < b" nothing matches, because a lowercase letter or
    // # must follow the bracket directly.
    static const std::regex mark(R"(\{\d+\}|</?[a-z#][^<>]*>)");
    // A multiset keeps repeats, so a text with {0} twice does not equal one that has it once.
    return {std::sregex_token_iterator(text.begin(), text.end(), mark), {}};
}

TEST(Texts, AreWholeAndKeepTheirPlaceholdersInEveryLanguage)
{
    const ShellRun game;
    const Rows english = TextsOf(LanguageType::En);
    // Stops here if no English text was read, since there would be nothing to measure the others
    // by.
    ASSERT_FALSE(english.empty());
    for (int index = 1; index < int(LanguageType::Count); ++index)
    {
        const std::string_view language = TextTable::FolderOf(LanguageType(index));
        Rows translated = TextsOf(LanguageType(index));
        for (const auto& [id, text] : english)
        {
            // extract takes the row out of the map, so whatever is left after this loop has no
            // English counterpart.
            const auto row = translated.extract(id);
            // A blank translation is accepted only where the English text is blank too.
            if (!row || (Trim(row.mapped()).empty() && !Trim(text).empty()))
                ADD_FAILURE() << language << " lacks " << id;
            else
                EXPECT_EQ(MarksOf(row.mapped()), MarksOf(text)) << language << " " << id;
        }
        for (const auto& [id, text] : translated)
            ADD_FAILURE() << "en lacks " << id << ", which " << language << " has";
    }
}

// Each button of the map's menu names the window it opens as the window's title does.
TEST(Texts, CallAWindowByOneNameInEveryLanguage)
{
    const ShellRun game;
    for (int index = 0; index < int(LanguageType::Count); ++index)
    {
        const Rows texts = TextsOf(LanguageType(index));
        // at throws if either table lacks the ID, so a missing title ends the test instead of
        // comparing as empty.
        for (const char* window :
             {"AchievementTitle", "CollectionTitle", "InventoryShop", "MostWantedTitle", "Options"})
            EXPECT_EQ(texts.at(std::string("Map.json: ") + window), texts.at(std::string("Interface.json: ") + window))
                << TextTable::FolderOf(LanguageType(index)) << " " << window;
    }
}

TEST(Texts, UseOnlyCharactersThatEveryTypefaceHas)
{
    const ShellRun game;
    // Shared by all the languages, so a character is tried once and reported with the first text
    // that holds it. The line break is entered beforehand because it needs no glyph.
    std::set<char32_t> checked{U'\n'};
    for (int index = 0; index < int(LanguageType::Count); ++index)
        for (const auto& [id, text] : TextsOf(LanguageType(index)))
            for (const char32_t character : DecodeUtf8(text))
            {
                if (!checked.insert(character).second)
                    continue;
                for (const char* font : {"Body", "Bold", "Title", "Serif", "Hand", "Typewriter"})
                    EXPECT_TRUE(Fonts::HasCharacter(font, character))
                        << font << " lacks U+" << std::hex << int(character) << " of "
                        << TextTable::FolderOf(LanguageType(index)) << " " << id;
            }
}
}
}
