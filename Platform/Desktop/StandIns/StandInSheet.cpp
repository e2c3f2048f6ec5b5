/*
 * Builds a sheet out of scene nodes under the persistent root: a dark backdrop, and on it a card
 * with a title, a notice, a body and a foot. Open makes this frame, and the Add methods then fill
 * the body and the foot in the order of the calls. Whether a sheet ends by a choice, the close
 * button, the back key or its caller, it goes through Close, which lets just the first of them run
 * its callback.
 */
#include "Platform/Desktop/StandIns/StandInSheet.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Image.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Serializer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LayoutGroup.h"
#include "Platform/Device.h"

#include <map>

namespace Lanternfold
{
namespace
{
constexpr float Width = 640;
constexpr float Margin = 28;
// 640 less two margins of 28 leaves 584, the width shared by the notice, the body and the foot.
constexpr float InnerWidth = Width - 2 * Margin;
constexpr float ButtonHeight = 68;
constexpr float NoticePadding = 16;
constexpr Color Paper = Color::Hex(0xF6F7F9);
constexpr Color Plate = Color::Hex(0xE0E4EA);
constexpr Color Ink = Color::Hex(0x1D232B);
constexpr Color Accent = Color::Hex(0x2563B8);
constexpr Color NoticePlate = Color::Hex(0xFFEFC2);

Ref<Image> AddPlate(Node node, Color color, float radius = 12)
{
    const Ref<Image> plate = node->Add<Image>(color);
    plate->CornerRadius = radius;
    return plate;
}

Ref<Label> AddLabel(Node parent, const std::string& text, TextStyle style, Color color = Ink)
{
    // Captions can come from data, such as account names, so any markup in them is shown as plain
    // text.
    style.Rich = false;
    return parent->AddChild("Text")->Stretch({12, 4})->Add<Label>(text, style, color);
}

Ref<Label> AddParagraph(Node column, const std::string& text, TextStyle style)
{
    style.Rich = false;
    const Ref<Label> label = column->AddChild("Text")->SetSize({InnerWidth, style.Size})->Add<Label>(text, style, Ink);
    // The size above allows for one line; this lets a longer text grow taller.
    label->FitsHeight = true;
    return label;
}

Node AddButton(Node parent, const std::string& name, Color face, Action clicked)
{
    const Node node = parent->AddChild(name)->SetSize({InnerWidth, ButtonHeight});
    const Ref<Image> plate = AddPlate(node, face);
    node->Add<Button>()->OnClick(std::move(clicked))->Target = plate;
    return node;
}

std::string SystemLanguageFolder()
{
    static const std::map<std::string, std::string> folders = {
        {"Russian", "ru"}, {"French", "fr"},  {"Japanese", "ja"}, {"Portuguese", "pt-BR"},
        {"Korean", "ko"},  {"Spanish", "es"}, {"German", "de"}};
    const auto found = folders.find(Device::Current().SystemLanguage());
    return found == folders.end() ? "en" : found->second;
}
}

std::string StandInSheet::Text(const std::string& id)
{
    using Table = std::map<std::string, std::string>;
    const std::string path = Format("Texts/{0}/StandIns.json", SystemLanguageFolder());
    const Table table = LoadJsonResource<Table>(path).value_or(Table());
    if (const auto found = table.find(id); found != table.end())
        return found->second;
    // The ID takes the place of a missing text, so a gap in the table shows on the sheet instead
    // of leaving it blank. A table that could not be loaded is empty and ends here for every ID.
    Log::ErrorOnce(Format("{0} has no text <{1}>", path, id));
    return id;
}

Ref<StandInSheet> StandInSheet::Open(const std::string& name, Action dismissed)
{
    const Node root = SceneManager::PersistentRoot()->AddChild(name + "Sheet")->Stretch();
    // The backdrop takes the pointer, so clicks beside the card do not reach the game beneath.
    root->Add<Image>(Color::Black.WithAlpha(0.72f))->RaycastTarget = true;

    const Node card = root->AddChild("Card")->SetWidth(Width);
    AddPlate(card, Paper, 20);
    card->Add<LayoutGroup>(LayoutSettings{.Spacing = 16, .Padding = Margin, .FitHeight = true});
    AddParagraph(card, Text(name + "Title"), {.Font = "Bold", .Size = 32});

    // The notice is what the sheet is for, so its plate grows with the text rather than the text shrinking.
    const Node notice = card->AddChild("Notice")->SetWidth(InnerWidth);
    AddPlate(notice, NoticePlate);
    notice->Add<LayoutGroup>(LayoutSettings{.Padding = {NoticePadding, 14}, .FitHeight = true});
    // The padding comes off both sides, 584 - 32 = 552, or the text would run past its plate.
    AddParagraph(notice, Text(name + "Notice"), {.Size = 22})->Owner()->SetWidth(InnerWidth - 2 * NoticePadding);

    const Ref<StandInSheet> sheet = root->Add<StandInSheet>();
    sheet->_Dismissed = std::move(dismissed);
    sheet->_Body = card->AddChild("Body")->SetWidth(InnerWidth);
    sheet->_Body->Add<LayoutGroup>(LayoutSettings{.Spacing = 10, .FitHeight = true});
    sheet->_Foot = card->AddChild("Foot")->SetSize({InnerWidth, ButtonHeight});
    sheet->_Foot->Add<LayoutGroup>(LayoutSettings{.Kind = LayoutKind::Row, .Spacing = 16});
    return sheet;
}

Ref<Label> StandInSheet::AddText(const std::string& text, float size)
{
    return AddParagraph(_Body, text, {.Size = size});
}

Ref<Label> StandInSheet::AddHeadline(const std::string& text)
{
    return AddParagraph(_Body, text, {.Font = "Bold", .Size = 44});
}

void StandInSheet::AddPicture(Sprite picture, float height)
{
    _Body->AddChild("Picture")
        ->SetSize({InnerWidth, height})
        ->Add<Image>(std::move(picture), ImageFit::Cover)
        ->CornerRadius = 12;
}

Ref<Image> StandInSheet::AddProgress()
{
    const Node track = _Body->AddChild("Progress")->SetSize({InnerWidth, 10});
    track->Add<Image>(Plate);
    const Ref<Image> bar = track->AddChild("Bar")->Stretch()->Add<Image>(Accent);
    bar->FillAmount = 0;
    return bar;
}

void StandInSheet::AddChoice(const std::string& name, const std::string& caption, Sprite picture, Action chosen)
{
    constexpr float PictureSize = 56;
    // `chosen` goes to Close in place of `_Dismissed`, so picking a line does not count as a
    // cancellation as well.
    const Node line = AddButton(_Body, name, Plate, {this, [this, chosen] { Close(chosen); }});
    line->AddChild("Picture")
        ->Place(Anchor::Left, {10, 0}, Vec2(PictureSize))
        ->Add<Image>(std::move(picture))
        ->CornerRadius = PictureSize / 2;
    // The picture ends at 10 + 56 = 66 and the caption starts at 84, which leaves a gap of 18.
    AddLabel(line, caption, {.Size = 26, .Align = Anchor::Left})->Owner()->Stretch({PictureSize + 28, 0, 12, 0});
}

Ref<Label> StandInSheet::AddCloseButton(const std::string& captionID)
{
    return AddFootButton("Close", captionID, Plate, Ink, {this, [this] { Close(_Dismissed); }});
}

Ref<Label> StandInSheet::AddMainButton(const std::string& captionID, Action clicked)
{
    // Unlike the close button, this one does not close the sheet by itself; `clicked` has to call
    // Close for that.
    return AddFootButton(captionID, captionID, Accent, Color::White, std::move(clicked));
}

Ref<Label> StandInSheet::AddFootButton(const std::string& name, const std::string& captionID, Color face, Color ink,
                                       Action clicked)
{
    // Two buttons of 284 and the spacing of 16 fill the foot's 584 exactly, so there is no room
    // for a third.
    const Node button = AddButton(_Foot, name, face, std::move(clicked))->SetWidth(284);
    return AddLabel(button, Text(captionID), {.Font = "Bold", .Size = 26, .MinSize = 20}, ink);
}

void StandInSheet::Close(const Action& then)
{
    // Once the sheet is closed, another press or the back key ends here, so its opener gets a
    // single answer.
    if (std::exchange(_Closed, true))
        return;
    Owner()->SetActive(false);
    Owner()->Destroy();
    then();
}

void StandInSheet::OnFrame()
{
    if (!Input::BackPressed())
        return;
    // Consumed so that the same press does not also act on the game behind the sheet.
    Input::ConsumeBack();
    Close(_Dismissed);
}
}
