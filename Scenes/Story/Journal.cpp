/*
 * Builds the journal as an open book with a left and a right page, a contents list and buttons to
 * turn the pages or go to the beginning. BuildJournal first puts both pages into the
 * JournalDialog, then adds one contents line per episode to the left page's scroll area, so the
 * pages have to exist by then. The episodes are counted while the screen is built, which needs
 * DataBase::Instance to be set beforehand. Taps go to the dialog's handlers, the contents lines
 * passing their index along.
 */
#include "Engine/Core/Strings.h"
#include "Scenes/Story/Story.h"
#include "Scenes/Story/StoryPieces.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Story/Journal/JournalDialog.h"

namespace Lanternfold
{
namespace
{
JournalPage BuildPage(Node book, std::string name, float x)
{
    const auto page = Kit::Box(book, std::move(name)).Size(364, 536).At(Anchor::Center, {x, 6});
    const auto caption = Kit::Text(page, {}, Kit::InkHeading).Named("Caption").FontSize(24).Dock(Anchor::Top, 72);
    Kit::Divider(page).Width(300).At(Anchor::Top, {0, -72}).Tint(Kit::Colors::FadedInk);
    // The insets leave the top 96 to the caption and its divider and the bottom 32 to the page
    // number, so 408 of the page's 536 scroll.
    const auto scroll = Kit::ScrollList(page, {.Align = Anchor::Top}).Fill({0, 96, 0, 32});
    const auto text = Kit::Paragraph(scroll->Content, {}, Kit::Handwritten).Named("Entry").FontSize(24);
    text->Style.Align = Anchor::TopLeft;
    // The values fill the fields of JournalPage by position and must keep their order.
    return {caption, scroll, text, Kit::Text(page, {}, Kit::InkSmall).Named("Number").Dock(Anchor::Bottom, 30)};
}

// The line shares the scroll content with the left page's entry text. Its node name counts from 1,
// while the handler gets the index from 0.
Ref<UITableRecord> BuildContentsLine(Ref<JournalDialog> dialog, int index)
{
    const auto line =
        Kit::Box(dialog->Left.Scroll->Content, Format("Line{0}", index + 1)).Height(64).With<UITableRecord>();
    // Both captures are copies, since the handler runs long after this function's parameters are
    // gone.
    line.OnClick(dialog, [dialog, index] { dialog->OnTableRecord(index); });
    // The right inset of 56 is the width of the page number beside it, so a long caption can't run
    // into the number.
    line->Caption = Kit::Text(line, {}, Kit::Ink).FontSize(21).Align(Anchor::Left).Fill({0, 2, 56, 4});
    line->Page = Kit::Text(line, {}, Kit::Ink).Named("Page").FontSize(21).Align(Anchor::Right).Dock(Anchor::Right, 56);
    Kit::Panel(line, Kit::Colors::FadedInk.WithAlpha(0.25f)).Dock(Anchor::Bottom, 1.5f);
    return line;
}
}

void BuildJournal(Node root)
{
    const Kit::Stage stage = Kit::BuildStage(root);
    auto [dialog, body] = Kit::FullScreen<JournalDialog>(stage.Screens, {.Title = StringName::JournalTitle});

    const auto book = Kit::Picture(body.Frame, StoryArt("journal")).Named("Book").Size(960, 620);
    book.At(Anchor::Center, {0, -16});
    dialog->Left = BuildPage(book, "LeftPage", -224);
    dialog->Right = BuildPage(book, "RightPage", 224);
    // Position in Table equals position in Episodes; without episodes the table stays empty.
    for (int index = 0; index < std::ssize(DataBase::Instance->Episodes); ++index)
        dialog->Table.push_back(BuildContentsLine(dialog, index));

    dialog->PrevButton = Kit::RoundButton(book, Kit::Glyph("left"), Kit::Tone::Gold)
                             .Named("Previous")
                             .At(Anchor::BottomLeft, {-10, -36})
                             .OnClick(dialog, &JournalDialog::OnPrev);
    dialog->NextButton = Kit::RoundButton(book, Kit::Glyph("right"), Kit::Tone::Gold)
                             .Named("Next")
                             .At(Anchor::BottomRight, {10, -36})
                             .OnClick(dialog, &JournalDialog::OnNext);
    Kit::TextButton(book, StringName::JournalBegin, Kit::Tone::Blue, Kit::Glyph("list"))
        .Size(260, 68)
        .At(Anchor::Bottom, {0, -48})
        .OnClick(dialog, &JournalDialog::OnBegin);
}
}
