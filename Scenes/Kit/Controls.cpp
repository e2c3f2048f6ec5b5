/*
 * Makes the kit's controls: buttons, tabs, switches, fields, chips, bars and rewards. Buttons and
 * tabs rest on one pressable core, which separates the area that takes the tap from the face that
 * squeezes. The bars share one track, to which each variant adds its own component. Child nodes
 * get fixed names such as Icon, Caption and Fill, and other builders find the parts through them,
 * so renaming one breaks its users.
 */
#include "Scenes/Kit/Controls.h"

#include "Scenes/Kit/Motion.h"
#include "Scripts/UI/Counters/IndicatorComponent.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold::Kit
{
namespace
{
// A button whose face squeezes under the finger while the area that takes the tap stays.
template <class T = Button>
Piece<T> Pressable(Node parent, std::string name, Vec2 size, Sprite face)
{
    // The outer node keeps its size during a press; only its child, the face, shrinks. A tap near
    // the edge therefore does not slip off the button.
    const Node object = parent->AddChild(name.empty() ? "Button" : std::move(name))->SetSize(size);
    const auto image = Panel(object, std::move(face)).Named("Face");
    const auto button = object->Add<T>();
    button->Target = image;
    button->Squeezed = image.Owner();
    return button;
}

Piece<Button> Enamelled(Node parent, std::string name, Vec2 size, std::string_view shape, Tone tone, Insets border)
{
    // By Tone.
    static constexpr std::array Enamels{"green", "gold", "blue", "red", "purple", "grey"};
    // Tone green, shape button and state _pressed give Art/Kit/button_green_pressed. Enamels must
    // keep the order of Tone.
    const auto art = [&](Tone enamel, std::string_view state) {
        return Sprite(Format("Art/Kit/{0}_{1}{2}", shape, Enamels[std::size_t(enamel)], state), border);
    };
    const auto button = Pressable(parent, std::move(name), size, art(tone, ""));
    // A disabled button is grey whatever its tone. The white tints below leave the pictures'
    // colours as drawn, since the state already shows in the picture.
    button->Sprites = {.Pressed = art(tone, "_pressed"), .Disabled = art(Tone::Grey, "")};
    button->PressedTint = button->DisabledTint = Color::White;
    return button;
}
}

Piece<Button> TextButton(Node parent, Words words, Tone tone, Sprite icon)
{
    const auto button = Enamelled(parent, words.Name, {260, 76}, "button", tone, {26, 26, 26, 30});
    if (icon)
        Picture(button->Squeezed, icon, 40).Named("Icon").At(Anchor::Left, {20, 2});
    // With an icon the text starts at 64, just past the icon's right edge at 20 + 40; without one
    // it starts at 18.
    Text(button->Squeezed, std::move(words.Text), Outlined)
        .Named("Caption")
        .FontSize(27)
        .Fill({icon ? 64.0f : 18.0f, 9, 18, 14});
    return button;
}

Piece<Button> PrimaryButton(Node parent, Words words)
{
    return TextButton(parent, std::move(words), Tone::Green);
}

Piece<Button> PriceButton(Node parent, Words words)
{
    return TextButton(parent, std::move(words), Tone::Gold);
}

Piece<Button> AdButton(Node parent, Words words)
{
    return TextButton(parent, std::move(words), Tone::Purple, Glyph("video"));
}

Piece<Button> RoundButton(Node parent, Sprite icon, Tone tone, float side)
{
    // The button is named after its icon with a capital first letter, so an icon named close gives
    // Close. Without an icon the name stays empty and Pressable falls back to Button.
    std::string name = icon ? icon.Name() : "";
    if (!name.empty())
        name[0] = char(ToUpper(char32_t(name[0])));
    const auto button = Enamelled(parent, name, {side, side}, "round", tone, {});
    // Given as fractions of the face, so the icon grows with the button: 52 percent of the side,
    // or about 48 on a button of 92.
    Picture(button->Squeezed, std::move(icon)).Named("Icon").Owner()->Stretch({0.24f, 0.26f}, {0.76f, 0.78f});
    return button;
}

Piece<Button> PictureButton(Node parent, Sprite icon, Words words, float side)
{
    // The picture is itself the face, hence its new name Icon. The caption hangs on the button
    // instead of the face, so it does not squeeze with it.
    const auto button = Pressable(parent, words.Name.empty() && icon ? icon.Name() : words.Name, {side, side}, icon);
    button->Target->Fit = ImageFit::Contain;
    button->Squeezed->Name = "Icon";
    Text(button, std::move(words.Text), Outlined)
        .Named("Caption")
        .FontSize(20)
        .Size(side * 1.4f, 44)
        .At(Anchor::Bottom, {0, -30});
    return button;
}

Piece<Button> LinkButton(Node parent, Words words)
{
    const auto button = Pressable(parent, words.Name, {240, 64}, {});
    // The face is invisible but still there, because the text is its child and squeezes with it.
    button->Target->Tint = Color::Clear;
    Text(button->Squeezed, "<u>" + words.Text, Small).Named("Caption").Tint(Colors::Brass).Fill(4);
    return button;
}

Piece<Toggle> Tab(Node parent, Words words)
{
    constexpr Insets Border{22, 22, 22, 4};
    const auto tab = Pressable<Toggle>(parent, words.Name, {220, 64}, Art{"tab", Border});
    tab->Check = Panel(tab->Squeezed, Art{"tab_selected", Border}).Named("Selected").Owner();
    // Tabs with the same parent form one group, so they need a parent that holds no other set of
    // tabs.
    tab->Group = parent;
    // A scale of 1 turns the squeeze off, so a pressed tab stays joined to its page.
    tab->PressedScale = 1;
    Text(tab->Squeezed, std::move(words.Text), Outlined).Named("Caption").Fill({14, 8, 14, 2});
    return tab;
}

Piece<SwitchButton> Switch(Node parent)
{
    const auto button = Pressable(parent, "Switch", {120, 64}, Art{"switch_off"});
    const auto toggle = button.With<SwitchButton>();
    toggle->Button = button;
    toggle->Checked = Art{"switch_on"};
    return toggle;
}

Node Setting(Node parent, std::string_view glyph, StringName caption)
{
    const auto row = Row(Panel(parent, Skin::Inset).Height(88), 14).Fill({20, 0, 14, 0});
    Picture(row, Glyph(glyph), 44).Tint(Colors::Brass);
    // The caption takes all the spare width, so a control added to the returned row ends up at its
    // right end.
    Text(row, caption).FontSize(27).Align(Anchor::Left).Height(60).Flex();
    return row;
}

Piece<InputField> TextField(Node parent, Words placeholder)
{
    const Piece<Image> well = parent->AddChild("Field")->SetSize({360, 64})->Add<Image>(Skin::Inset);
    // Text and hint fill the same area; the field gets the hint as a node, to show it only while
    // there is no text.
    const auto text = Text(well).Plain().Align(Anchor::Left).Fill({16, 4});
    const auto hint = Text(well, std::move(placeholder), Small).Align(Anchor::Left).Fill({16, 4});
    const auto field = well.With<InputField>();
    field->Caption = text;
    field->Placeholder = hint.Owner();
    return field;
}

Ref<UINotificationButton> NewsDot(Node button)
{
    const auto dot = Picture(button, Decor::Dot, 40).Named("News").At(Anchor::Center);
    // Centred first and anchored to the corner afterwards, so that the middle of the dot lies 12
    // inside the corner and the pulse grows evenly around it.
    dot.Owner()->SetAnchors(Anchor::TopRight, Anchor::TopRight)->SetPosition({-12, -12});
    Picture(dot, Glyph("alert"), 24).At(Anchor::Center, {0, 1});
    Pulse(dot, 1.15f);
    return button->Add<UINotificationButton>(dot.Owner());
}

Piece<Image> Chip(Node parent, Sprite icon, Words words)
{
    const Piece<Image> chip = parent->AddChild("Chip")->SetSize({190, 64})->Add<Image>(Skin::Pill);
    Picture(chip, std::move(icon), 56).Named("Icon").At(Anchor::Left, {0, 0});
    // Wrapping is off, so a long number stays on one line.
    Text(chip, std::move(words), Outlined).Fill({58, 12, 22, 13})->Style.Wrap = false;
    return chip;
}

Piece<SimpleScoreCounterComponent> Counter(Node parent, Sprite icon)
{
    const auto chip = Chip(parent, std::move(icon));
    return chip.With<SimpleScoreCounterComponent>(chip.Caption());
}

Piece<Image> Bar(Node parent, Color color)
{
    const auto track = Panel(parent, Art{"progress_track", 12}).Named("Bar").Height(32);
    // Starts empty; whoever takes the part named Fill sets FillAmount.
    Panel(track, Art{"progress_fill"}).Named("Fill").Fill(5).Tint(color)->FillAmount = 0;
    Text(track, {}, Outlined).FontSize(20).Fill({8, 0, 8, 1})->Style.Wrap = false;
    return track;
}

Piece<UIProgressBar> ProgressBar(Node parent, Color color)
{
    const auto bar = Bar(parent, color).With<UIProgressBar>();
    bar->Progress = bar.Part("Fill");
    bar->Label = bar.Caption();
    return bar;
}

Piece<ProgressScoreCounterComponent> CountingBar(Node parent, Color color)
{
    const auto bar = Bar(parent, color).With<ProgressScoreCounterComponent>();
    bar->ProgressBar = bar.Part("Fill");
    bar->Label = bar.Caption();
    return bar;
}

Piece<SmoothProgressBarComponent> SmoothBar(Node parent, Color color)
{
    const auto bar = Bar(parent, color).With<SmoothProgressBarComponent>();
    bar->Image = bar.Part("Fill");
    return bar;
}

Piece<CaptionComponent> Amount(Node parent, float fontSize)
{
    const auto label = Text(parent, {}, {"Title", fontSize, Color::White, true, 2}).Named("Amount");
    label->Style.Wrap = false;
    return label.With<CaptionComponent>(label);
}

Piece<CaptionComponent> Reward(Node parent, GameResourceType type, int count, float side)
{
    constexpr float CaptionHeight = 42;
    // The caption overlaps the icon by 10: a side of 100 gives a box of 124 by 132, with 42 of it
    // for the text.
    const Piece<> box = parent->AddChild("Reward")->SetSize({side + 24, side + CaptionHeight - 10});
    Picture(box, Icon(type), side).Named("Icon").At(Anchor::Top);
    const auto label =
        Text(box, {}, {"Title", 30, Color::White, true, 2}).Named("Amount").Dock(Anchor::Bottom, CaptionHeight);
    label->Style.Wrap = false;
    const auto reward = box.With<CaptionComponent>(label);
    // A count of 0 leaves the text empty and shows the icon alone.
    reward->Setup(count != 0 ? ToText(count) : "", UIOptions::GetColor(type), UIOptions::GetColorShadow(type));
    return reward;
}

Ref<UIAward> Award(Node parent)
{
    const Node object = parent->AddChild("Award");
    const auto caption = Text(object, {}, {"Title", 46, Color::White, true, 2.5f}).Width(360);
    const Node rising = caption;
    Clip clip("Rise");
    // The text appears within 0.12 seconds, stays until 0.9 and is gone at 1.3, rising 110 all the
    // while. Only the caption moves; the Award node keeps its place, so the clip can be played
    // again.
    clip.Animate(rising, Property::Alpha, {{0, 0}, {0.12f, 1}, {0.9f, 1}, {1.3f, 0}})
        .Animate(rising, Property::Scale, {{0, 0.5f}, {0.3f, 1, Ease::OutBack}})
        .Animate(rising, Property::OffsetY, {{0, 0}, {1.3f, 110, Ease::OutQuad}});
    const auto anim = object->Add<Animation>(std::move(clip), true);
    const auto award = object->Add<UIAward>();
    award->Anim = anim;
    award->Caption = caption;
    return award;
}

Piece<Image> Spinner(Node parent, float side)
{
    const auto spinner = Picture(parent, Decor::Spinner, side).Named("Spinner");
    // One step every 0.08 seconds, about twelve a second.
    spinner.With<IndicatorComponent>()->StepTime = 0.08f;
    return spinner;
}
}
