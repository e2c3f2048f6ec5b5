// The lobby, its top bar, its menu and the settings window, on the three shapes of screen, in every language: every
// text fits its place on the screen and every map caption stays readable.
#include "Engine/Render/Screen.h"
#include "Engine/Text/Fonts.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
namespace
{
// The smallest type that a player is asked to read.
constexpr float Readable = 20;

class ShellTexts : public testing::TestWithParam<LanguageType>
{
protected:
    void ExpectAllFit(const ShellRun& game, const std::string& where)
    {
        const Rect window{{0, 0}, Vec2(Screen::Width(), Screen::Height())};
        for (const ScreenText& text : game.Texts())
        {
            const std::string trace = where + " " + text.Path + ": " + text.Text;
            EXPECT_FALSE(text.Clipped) << trace;
            EXPECT_TRUE(window.Grown(1).Contains(text.Area.Min) && window.Grown(1).Contains(text.Area.Max)) << trace;
            // The label's typeface is not at hand: each character must be in every one that these screens use.
            for (const char32_t character : DecodeUtf8(text.Text))
                for (const char* font : {"Body", "Bold", "Title"})
                    EXPECT_TRUE(character == U' ' || Fonts::HasCharacter(font, character)) << font << " " << trace;
        }
    }
};
}

TEST_P(ShellTexts, FitTheLobbyAndTheSettings)
{
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2340, 1080}})
    {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        ShellRun game({.Width = width, .Height = height});
        game.OpenMap(1, [] { Profile::SetLanguageIndex(int(GetParam())); });
        ExpectAllFit(game, "lobby");
        ASSERT_TRUE(game.TapControl("EpisodeMapDialog/Menu"));
        game.Settle();
        ExpectAllFit(game, "menu");
        for (const Ref<Label>& caption : EpisodeMapDialog::Instance->Owner()->GetAllBelow<Label>())
        {
            if (caption->Owner()->Name == "Caption" && caption->Owner()->IsActive())
            {
                EXPECT_GE(caption->FittedSize(), Readable) << caption->Text();
            }
        }
        ASSERT_TRUE(game.TapControl("Options"));
        game.Settle();
        ExpectAllFit(game, "settings");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShellTexts,
                         testing::Values(LanguageType::En, LanguageType::Ru, LanguageType::Fr, LanguageType::Jp,
                                         LanguageType::PtBr, LanguageType::Ko, LanguageType::EsEu, LanguageType::De),
                         [](const auto& run) { return EnumName(run.param); });
}
