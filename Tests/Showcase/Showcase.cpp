/*
 * Builds a demonstration scene from code. Small helpers paint sprites pixel by pixel and make
 * plates and captions from them; four builders use these to fill one window with widgets, a
 * scrolling list, marked-up texts and image effects. BuildShowcase first adds a backdrop and
 * particles, then the window, and last an opening animation that needs the finished window node.
 * Sizes are literal and fit the 1100 by 620 window, so changing one means checking its neighbours.
 */
#include "Showcase.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Toggle.h"

namespace Lanternfold
{
namespace
{
constexpr Color Paper = Color::Hex(0xF0E4C8), Ink = Color::Hex(0x2A2018), Teal = Color::Hex(0x24505A);

// A square sprite whose pixels follow from their place, which runs from -1 to 1.
Sprite Paint(int side, const std::function<Color(Vec2)>& shade, Insets border = {})
{
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            // The half moves the sample to the pixel's centre, which keeps the picture symmetric:
            // with side 48 the first and last pixels lie at about -0.979 and 0.979. The shade must
            // keep its channels within 0 to 1, because a float beyond the byte's range has no
            // defined conversion.
            const Color color = shade((Vec2(x, y) + 0.5f) / float(side) * 2.0f - 1.0f) * 255;
            bitmap.At(x, y) = {std::uint8_t(color.R), std::uint8_t(color.G), std::uint8_t(color.B),
                               std::uint8_t(color.A)};
        }
    Sprite sprite(Texture::FromBitmap(std::move(bitmap)));
    sprite.Border = border;
    return sprite;
}

Node Plate(Node parent, std::string name, Vec2 position, Vec2 size, Color color)
{
    const Node plate = parent->AddChild(std::move(name))->SetPosition(position)->SetSize(size);
    // The factor 24 is the disc's radius in pixels, so alpha falls from 1 to 0 over the last pixel
    // and smooths the edge. The disc is white so that the tint alone sets the plate's colour.
    const auto disc = [](Vec2 p) { return Color::White.WithAlpha(Clamp01((1 - glm::length(p)) * 24)); };
    plate->Add<Image>(Paint(48, disc, 11.5f))->Tint = color;
    return plate;
}

// Returns the label and not its node, since the field and the dropdown keep it to show their text.
Ref<Label> Caption(Node parent, std::string text)
{
    return parent->AddChild("Caption")->Stretch({16, 4})->Add<Label>(std::move(text), TextStyle{.MinSize = 14}, Paper);
}

void BuildWidgets(Node window)
{
    // The four widgets stand 80 apart and are 64 high, which leaves gaps of 16.
    const Node button = Plate(window, "Button", {-360, 240}, {280, 64}, Teal);
    Caption(button, "A button <sprite=0>");
    button->Add<Button>()->OnClick([] { Log::Info("clicked"); })->Target = button->Get<Image>();

    const auto toggle = Plate(window, "Toggle", {-360, 160}, {280, 64}, Teal)->Add<Toggle>();
    Caption(toggle->Owner(), "A toggle");
    // At -108 the 24 wide mark covers -120 to -96, which is 20 in from the left edge of the 280
    // wide plate.
    toggle->Check = Plate(toggle->Owner(), "Check", {-108, 0}, {24, 24}, Color::Hex(0xFFC850));
    toggle->ChangedEvent.Add([](bool on) { Log::Info("toggled {0}", on); });

    const auto field = Plate(window, "Field", {-360, 80}, {280, 64}, Ink)->Add<InputField>();
    field->Caption = Caption(field->Owner(), "");
    // The placeholder is kept as a node, unlike the caption, hence the Owner call.
    field->Placeholder = Caption(field->Owner(), "<i>Type here")->Owner();
    field->EditEndedEvent.Add([](const std::string& text) { Log::Info("typed {0}", text); });

    const auto dropdown = Plate(window, "Dropdown", {-360, 0}, {280, 64}, Teal)->Add<Dropdown>();
    dropdown->Caption = Caption(dropdown->Owner(), "");
    dropdown->SetOptions({"First", "Second", "Third"});
    dropdown->ChangedEvent.Add([](int index) { Log::Info("chose {0}", index); });
}

void BuildList(Node window)
{
    const Node view = Plate(window, "List", {-360, -170}, {280, 220}, Ink);
    const Node rows = view->AddChild("Rows")->Dock(Anchor::Top, 0);
    // FitHeight lets the rows outgrow the view: 12 rows of 54, 11 gaps of 6 and 8 of padding at
    // both ends make 730, against a view of 220, so there is something to scroll.
    rows->Add<LayoutGroup>(LayoutSettings{.Spacing = 6, .Padding = 8, .StretchChildren = true, .FitHeight = true});
    view->Add<ScrollView>()->Content = rows;
    for (int i = 1; i <= 12; ++i)
    {
        // The width of 0 is only a start, as StretchChildren sets the real one.
        const Node row = Plate(rows, Format("Row{0}", i), {0, 0}, {0, 54}, Teal);
        Caption(row, Format("Row {0}", i));
        // Takes i by value, because the click comes long after the loop is over.
        row->Add<Button>()->OnClick([i] { Log::Info("row {0}", i); });
    }
}

void BuildTexts(Node window)
{
    const Node column = window->AddChild("Texts")->Place(Anchor::TopRight, {-40, -30}, {680, 420});
    column->Add<LayoutGroup>(LayoutSettings{.Spacing = 14, .Align = Anchor::Top, .StretchChildren = true});
    // The alignment is set here whatever style is passed in. FitsHeight makes each label as high
    // as its wrapped text, so the column can stack them without overlap.
    const auto add = [column](std::string text, TextStyle style) {
        style.Align = Anchor::TopLeft;
        const auto label = column->AddChild("Text")->Add<Label>(std::move(text), style, Ink);
        label->FitsHeight = true;
        return label;
    };
    // The tag and the ß inside an uppercase title are the hard cases: the tag must still work as a
    // tag.
    const auto title = add("The <#B03020>große</color> showcase", {.Font = "Title", .Size = 44, .Uppercase = true});
    title->Tint = Color::Hex(0xFFE090);
    title->OutlineWidth = 2;
    title->ShadowOffset = {0, -3};
    // Mixes nested tags with two odd cases, a "<" that starts no tag and a colour that is never
    // closed.
    add("Pay <sprite=0>120 for <size=+8>one</size> <b>bold</b>, <i>slanted</i>, <s>struck</s> or <u><link=\"a\">linked"
        "</link></u> word; 0 < 1 stays as it is, and <color=#207040FF>this is never closed.",
        {});
    add("Съешь же ещё этих <color=blue>мягких</color> французских булок, да выпей чаю.", {.Font = "Serif"});
    // Japanese has no spaces, so line breaks must be found between characters.
    add("霧の港で、<color=red>古いランタン</color>がひとつだけ灯っていた。探偵は「これが手がかりだ」とつぶやいた。",
        {});
    add("안개 낀 항구에서 <color=purple>낡은 등불</color> 하나가 켜져 있었다. 탐정은 이것이 단서라고 중얼거렸다.", {});
}

void BuildImages(Node window)
{
    const Node row = window->AddChild("Images")->Place(Anchor::BottomRight, {-40, 40}, {680, 110});
    row->Add<LayoutGroup>(LayoutSettings{.Kind = LayoutKind::Row, .Spacing = 16});
    // Each call makes a new coin. The six of them need 6 * 96 + 5 * 16 = 656 of the row's 680.
    const auto add = [row] { return row->AddChild("Image")->SetSize({96, 96})->Add<Image>(Sprite("Art/Icons/coin")); };
    add()->Greyed = true;
    add()->FillAmount = 0.6f;
    const auto radial = add();
    radial->Fill = ImageFill::Clockwise;
    radial->FillAmount = 0.7f;
    const auto part = add();
    // Keeps the middle half of the picture in both directions, which is a quarter of its area.
    part->Picture = part->Picture.Part({{0.25f, 0.25f}, {0.75f, 0.75f}});
    part->CornerRadius = 24;
    add()->Blend = BlendMode::Multiply;
    add()->Owner()->Angle = 30;
}
}

void BuildShowcase(Node root)
{
    const auto night = [](Vec2 p) {
        // A corner lies about 1.41 from the centre, and times 0.7 that is 0.99, so the darkest
        // colour is reached just at the corners.
        return Lerp(Color::Hex(0x3A6068), Color::Hex(0x061014), Clamp01(glm::length(p) * 0.7f));
    };
    root->AddChild("Backdrop")->Stretch()->Add<Image>(Paint(256, night));

    // Squaring makes the glow fall quickly: halfway out, alpha is 0.25.
    const auto glow = [](Vec2 p) { return Color::White.WithAlpha(std::pow(Clamp01(1 - glm::length(p)), 2.0f)); };
    root->AddChild("Embers")->Add<ParticleSystem>(ParticleSettings{.Picture = Paint(32, glow),
                                                                   .Rate = 60,
                                                                   .Loop = true,
                                                                   .PlayAutomatically = true,
                                                                   .Area = Screen::CanvasSize(),
                                                                   .Life = {2, 4},
                                                                   .Speed = {10, 40},
                                                                   .Size = {12, 36},
                                                                   .StartColor = Color::Hex(0xFFB050)});

    const Node window = Plate(root, "Window", {0, 0}, {1100, 620}, Paper);
    BuildWidgets(window);
    BuildList(window);
    BuildTexts(window);
    BuildImages(window);
    // The fade ends at 0.2 and the scale at 0.4, where OutBack runs a little past 1 before it
    // settles, so the log line at 0.5 comes after both.
    window->Add<Animation>(Clip("Open")
                               .Animate(window, Property::Alpha, {{0, 0}, {0.2f, 1}})
                               .Animate(window, Property::Scale, {{0, 0.7f}, {0.4f, 1, Ease::OutBack}})
                               .At(0.5f, [] { Log::Info("opened"); }),
                           true);
}
}
