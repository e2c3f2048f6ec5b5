/*
 * Builds a folder with three tabbed pages, for clues, victims and suspects, and puts the
 * conversation, the top bar and the tutorial around it. Clues come from the configuration, so
 * DataBase must be ready before this scene is built; the victims come from the fixed list below.
 * The page builders store their widgets in JackDialog, whose script drives them. One page index
 * ties together a tab, its news dot, its page and its builder.
 */
#include "Scenes/Features/CaseFile.h"

#include "Scenes/Kit/Kit.h"
#include "Scenes/Kit/ScrollTrack.h"
#include "Scenes/Story/Story.h"
#include "Scenes/Story/Tutorial.h"
#include "Scenes/UI/TopBar.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Features/Jack/JackDialog.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
// In the order in which the story names them.
constexpr std::array<const char*, JackConfig::VictimCount> Victims{"walter", "martin", "ida",  "conrad",
                                                                   "edith",  "hugo",   "chief"};

Sprite PhotoOf(std::string_view character)
{
    return Format("Art/Characters/{0}/photo", character);
}

Ref<UIJackCluePanel> BuildClue(Node list, const std::string& id)
{
    const auto clue = Kit::Box(list, id).With<UIJackCluePanel>();
    // The lock and the card are laid over each other in the clue's box. Both are built visible, so
    // the panel's script decides which one the player sees.
    clue->Lock = Kit::Panel(clue, Kit::Skin::InsetPaper).Fill(8);
    Kit::Picture(clue->Lock, Kit::Icon("lock"), 76).At(Anchor::Center);

    clue->Back = Kit::Panel(clue, Kit::Skin::Card).Named("Card");
    clue->Picture = Kit::Picture(clue->Back).Size(184, 138).At(Anchor::Left, {22, 0});
    clue->Number =
        Kit::Text(clue->Picture->Owner(), {}, Kit::Outlined).Align(Anchor::Left).Width(60).At(Anchor::TopLeft, {8, 0});

    // The picture ends at 22 + 184 = 206, so the left margin of 216 keeps the notes clear of it.
    // The description and the research offer share this box and would overlap if shown together.
    const auto notes = Kit::Box(clue->Back, "Notes").Fill({216, 18, 20, 18});
    clue->Description = Kit::Text(notes, {}, Kit::Ink).FontSize(21).Align(Anchor::Left).Fill();
    const auto offer = Kit::Column(notes, 4);
    clue->CostPanel = Kit::Row(offer, 6);
    Kit::Text(clue->CostPanel, StringName::MetagameCost, Kit::InkSmall);
    Kit::Picture(clue->CostPanel, Kit::Icon("coin"), 38);
    clue->ResearchCostValue = Kit::Text(clue->CostPanel, {}, Kit::InkHeading);
    clue->ResearchBtn = Kit::PriceButton(offer, StringName::MetagameResearch)
                            .Named("Research")
                            .Width(210)
                            .OnClick(clue, &UIJackCluePanel::OnResearch);
    return clue;
}

void BuildClues(Ref<JackDialog> file, Node page)
{
    // The folder is 1000 wide; less the page margins of 48 on both sides and 14 for the scroll
    // bar, 890 remain. Two cells of 444 take 888 of that, so wider cells would not fit.
    file->ScrollPage1 = Kit::WithScrollBar(
        Kit::ScrollList(page,
                        {.Kind = LayoutKind::Grid, .Align = Anchor::TopLeft, .CellSize = {444, 184}, .Columns = 2})
            .Fill({0, 0, 14, 0}));
    const Node list = file->ScrollPage1->Content;
    // Panels are added in the order of the records, so an index in CluePanels is also the index of
    // its record.
    for (const JackConfigRecord& clue : DataBase::MetagameConfig().JackConfig.Records)
        file->CluePanels.push_back(BuildClue(list, clue.ID));

    // The note lies in the same grid as the clues, after them, so it is given no size of its own
    // here.
    file->EmptyPanel = Kit::Panel(list, Kit::Skin::Note).Named("NoClues").Tilt(-1.5f);
    Kit::Text(file->EmptyPanel, StringName::MetagameNoClues, Kit::Handwritten).Fill({36, 28});
    Kit::Picture(file->EmptyPanel, Kit::Decor::Pin, 40).At(Anchor::Top, {0, 2});
}

void BuildVictims(Ref<JackDialog> file, Node page)
{
    // The upper row stands at x = -333, -111, 111 and 333. In the lower row indexes 4, 5 and 6
    // give -222, 0 and 222, so both rows are centred. The numbers fit seven victims; a change of
    // VictimCount needs a new layout.
    for (int index = 0; index < std::ssize(Victims); ++index)
    {
        // Four above, three below.
        const Vec2 place = index < 4 ? Vec2(float(index) * 222 - 333, 128) : Vec2(float(index - 5) * 222, -128);
        // The vacant frame is smaller than the photo and shares its centre, so it comes into view
        // when the photo is hidden. No reference to it is kept.
        Kit::Panel(page, Sprite("Art/CaseFile/vacant")).Size(172, 216).At(Anchor::Center, place);

        const auto victim = Kit::Panel(page, Kit::Skin::Photo)
                                .Named(Victims[index])
                                .Size(204, 240)
                                .At(Anchor::Center, place)
                                .Tilt(index % 2 == 0 ? 2.5f : -2)
                                .With<UIVictimPanel>();
        victim.OnClick(victim, &UIVictimPanel::OnClick);
        // The same word names the node, picks the photo's folder and is the key of the text, so it
        // has to match in all of these places.
        victim->ID = Victims[index];
        // Victims right of the centre get Left, the others Right. The one at x = 0, index 5,
        // counts with the others.
        victim->Anchor = place.x > 0 ? Anchor::Left : Anchor::Right;
        Kit::Picture(victim, PhotoOf(victim->ID), 168).At(Anchor::Top, {0, -18});
        // A victim's text begins with a line for the name.
        const std::string& text = Localization::GetMetagame(victim->ID);
        // Without a line break, find returns npos and substr takes the whole text, so the entire
        // text becomes the name.
        Kit::Text(victim, text.substr(0, text.find('\n')), Kit::Handwritten)
            .FontSize(22)
            .Dock(Anchor::Bottom, 40, {16, 0, 16, 13});
        Kit::Picture(victim, Kit::Decor::Tape, 100).At(Anchor::Top, {0, 40});
        file->VictimPanels.push_back(victim);
    }
}

void BuildSuspects(Ref<JackDialog> file, Node page)
{
    const auto left = Kit::Box(page, "Suspect").Dock(Anchor::Left, 350);
    const auto print = Kit::Panel(left, Kit::Skin::Photo).Size(300, 350).At(Anchor::Top, {0, -6}).Tilt(2);
    const auto unknown = Kit::Picture(print, PhotoOf("jack"), 256).At(Anchor::Top, {0, -22});
    // This photo is a child of the unknown portrait and fills it, so it covers the portrait
    // exactly and uncovers it when hidden.
    file->JackPhoto = Kit::Picture(unknown, PhotoOf("simon")).Fill();
    file->Unknown =
        Kit::Text(print, {}, Kit::InkHeading).Tint(Kit::Colors::Red).Dock(Anchor::Bottom, 54, {20, 0, 20, 16});
    Kit::Picture(print, Kit::Decor::PaperClip, 76).At(Anchor::TopLeft, {4, 14});

    const auto counter = Kit::Panel(left, Kit::Skin::Plate)
                             .Named("Counter")
                             .Size(310, 144)
                             .At(Anchor::Bottom, {0, 6})
                             .OnClick(file, &JackDialog::SkipCounter);
    Kit::Text(counter, StringName::MetagameSuspectCount).FontSize(22).Dock(Anchor::Top, 36, {24, 18, 24, 0});
    // Without wrapping, a long number stays on one line while the counter runs.
    const auto number = Kit::Text(counter, {}, Kit::Display).Fill({24, 50, 24, 18});
    number->Style.Wrap = false;
    file->CounterValue = counter.With<SimpleScoreCounterComponent>(number);

    // The suspect's column is 350 wide, so this margin leaves a gap of 10.
    const auto sheet = Kit::Panel(page, Kit::Skin::Paper).Fill({360, 0, 0, 0});
    Kit::Text(sheet, StringName::MetagameProfile, Kit::InkTitle).Dock(Anchor::Top, 54, {30, 20, 30, 0});
    Kit::Divider(sheet).Tint(Kit::Colors::FadedInk).At(Anchor::Top, {0, -74});
    const auto lines = Kit::WithScrollBar(Kit::ScrollList(sheet).Fill({40, 100, 40, 26}));
    file->Description = Kit::Paragraph(lines->Content, {}, Kit::Typed).Align(Anchor::TopLeft);
    file->Description->Style.LineSpacing = 1.3f;
}

void BuildFolder(Node parent)
{
    auto [dialog, body] = Kit::FullScreen<JackDialog>(parent, {.Title = StringName::MetagameCaption});
    // A plain copy for the lambda below, because not every compiler lets a lambda capture a
    // structured binding by name.
    const Ref<JackDialog> file = dialog;
    const auto folder = Kit::Box(body.Frame, "Folder").Size(1000, 670).At(Anchor::Bottom, {0, 2});
    const auto tabs = Kit::Row(folder, 8).Dock(Anchor::Top, 64, {0, 12, 0, 0});
    // The cover begins 670 - 600 = 70 below the folder's top, while the tabs reach 12 + 64 = 76.
    // Added later, the cover hides the lowest 6 of the tabs, so they seem to stand behind it.
    const auto cover = Kit::Panel(folder, Sprite("Art/CaseFile/folder")).Dock(Anchor::Bottom, 600);

    // Both arrays are indexed by page and must keep the same order, with PageCount entries each.
    // OnTabPage receives the same index.
    constexpr std::array Captions{StringName::Clues, StringName::Victims, StringName::Suspects};
    constexpr std::array Builders{BuildClues, BuildVictims, BuildSuspects};
    for (int page = 0; page < JackDialog::PageCount; ++page)
    {
        const auto tab = Kit::Tab(tabs, Captions[page]).Width(260);
        // White leaves the colours as they are, so a disabled tab does not look greyed out.
        tab->DisabledTint = Color::White;
        // The event reports switching off as well. Without the test, the tab being left would also
        // ask for its page.
        tab->ChangedEvent.Add(file, [file, page](bool on) {
            if (on)
                file->OnTabPage(page);
        });
        file->Toggles[page] = tab;
        file->Notifications[page] = Kit::NewsDot(tab);
        file->Pages[page] = Kit::Box(cover, "Page").Fill({48, 32, 48, 40});
        Builders[page](file, file->Pages[page]);
    }
}
}

void BuildCaseFile(Node root)
{
    const Kit::Stage stage = Kit::BuildStage(root);
    BuildFolder(stage.Screens);
    BuildConversation(stage.Popups);
    BuildTopBar(stage);
    BuildCaseFileTutorial(stage.Tutorial);
}
}
