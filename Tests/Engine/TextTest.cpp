#include "Engine/Text/Fonts.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/TextLayout.h"
#include "Tests/Support/TestRun.h"

namespace Lanternfold
{
namespace
{
TEST(RichText, TakesTagsOutAndLeavesTheRest)
{
    const std::pair<std::string, std::string> cases[] = {{"<color=red>a<#00ff00>b</color></u>c", "abc"},
                                                         {"< 1 and 2 > 0", "< 1 and 2 > 0"},
                                                         {"<not found>", "<not found>"},
                                                         {"<size=big>a <<b>b", "<size=big>a <b"},
                                                         {"<noparse><b></noparse><b>!", "<b>!"}};
    for (const auto& [tagged, plain] : cases)
        EXPECT_EQ(Label(tagged).PlainText(), plain);
    EXPECT_EQ(Label("<b>Eve", {.Rich = false}).PlainText(), "<b>Eve");

    const RichText text = RichText::Parse("<color=red>a<#00ff0080><size=+8>b</color>c", {.Size = 20});
    EXPECT_EQ(text.Styles[1].Tint->ToText(), "#00FF0080");
    EXPECT_EQ(text.Styles[2].Tint, Color::Hex(0xFF6F61));
    EXPECT_EQ(text.Styles[2].Size, 28);
}

// The text with a bar wherever a line ends.
std::string Wrapped(const std::string& source, float ems)
{
    const TextStyle style{.Size = 20};
    const ShapedText text = ShapedText::Shape(source, style);
    const TextLayout layout = TextLayout::Arrange(text, style, {ems * 20, 0});
    std::u32string result;
    for (std::size_t i = 0; i < text.Characters.size(); ++i)
        (result += i > 0 && layout.Pens[i].y != layout.Pens[i - 1].y ? U"|" : U"") += text.Characters[i];
    return EncodeUtf8(result);
}

TEST(TextLayout, BreaksLinesAsEachScriptDoes)
{
    struct Case
    {
        const char* Text;
        float Ems;
        const char* Lines;
    };
    const Case cases[] = {
        {"the old lamp", 4.5f, "the old |lamp"},
        // Japanese ends a line between phrases: a kanji or katakana word with the kana that follow it.
        {"霧の港だ。灯", 4.1f, "霧の|港だ。灯"},
        {"天井のやつ、わざとだ。", 6.1f, "天井のやつ、|わざとだ。"},
        {"残りは私たちの報奨金から。", 8.1f, "残りは私たちの|報奨金から。"},
        {"夜の港の灯台に深い霧がかかる。", 10.1f, "夜の港の灯台に深い|霧がかかる。"},
        {"港でケン・ミズノが待つ", 7.1f, "港で|ケン・ミズノが|待つ"},
        // A phrase longer than the line breaks where it must, but a katakana word or name stays whole.
        {"古いランタンを見た", 4.1f, "古い|ランタン|を見た"},
        // No line begins with a small kana or the long-vowel mark.
        {"ちょっと待って", 3.1f, "ちょっ|と|待って"},
        {"すごーい", 2.1f, "す|ごー|い"},
        // The last line takes a few characters from the one before rather than standing alone.
        {"夜の港に深い霧が静かにかかった。", 7.1f, "夜の港に深い|霧が|静かにか|かった。"},
        {"ランタンだ", 4.1f, "ランタン|だ"},
        // Korean breaks at spaces alone, whatever the word's length.
        {"낡은 등불이다", 4.5f, "낡은 |등불이다"},
        {"오래된 등불과 500개의 단서", 4.5f, "오래된 |등불과 |500개의 |단서"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Wrapped(each.Text, each.Ems), each.Lines) << each.Text;
    for (const char32_t character : std::u32string_view(U"éЖ灯등"))
        EXPECT_TRUE(Fonts::HasCharacter("Title", character));
}

TEST(Label, ShrinksRatherThanCuttingAWordAndFindsItsLinks)
{
    TestRun run;
    const auto label = run.Open([](Node root) {
                              root->AddChild("Label")->SetSize({150, 200})->Add<Label>("Beweismittel<link=\"x\">raum");
                          })
                           ->GetBelow<Label>();
    EXPECT_TRUE(label->IsClipped());
    label->Style.MinSize = 10;
    EXPECT_FALSE(label->IsClipped());
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_EQ(label->LinkAt({-50, 0}), -1);
    EXPECT_EQ(label->LinkId(label->LinkAt({55, 0})), "x");
}
}
}
