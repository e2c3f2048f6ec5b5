/*
 * Builds the display around a play and connects it to its scripts. BuildHud makes a strip along
 * the top and a cover at the right or the bottom, lets FillSide or FillBottom furnish the cover,
 * and adds the clip that slides both in. Widgets that change during play are stored in
 * GameCommonLayout, while the hint and pause buttons call GameDialog. The returned Hud tells where
 * a mode may write, and BuildTally is one way to fill its notes.
 */
#include "Scenes/Play/Hud.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Clip.h"
#include "Engine/Render/Graphic.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/Hud/GameCommonLayout.h"
#include "Scripts/Play/Hud/UIBonusBar.h"
#include "Scripts/Play/Hud/UICooldownButton.h"

namespace Lanternfold
{
namespace
{
constexpr float ColumnWidth = 268;
constexpr float ChipHeight = 52;

Kit::Piece<Image> SlimChip(Node parent, std::string name, Sprite icon, float width)
{
    const auto chip = Kit::Chip(parent, std::move(icon)).Named(std::move(name)).Width(width).FontSize(30);
    // Scales the whole chip, icon and text included, by 52 / 64 + 0.06 = 0.8725. The width passed
    // in is the one before scaling: 176 comes out at about 154.
    chip.Owner()->Scale = Vec2(ChipHeight / 64 + 0.06f);
    return chip;
}

void BuildTimer(Ref<GameCommonLayout> layout, Node top)
{
    const auto chip = SlimChip(top, "Timer", Kit::Icon("clock"), 176).At(Anchor::Top);
    // Kept as a reference of its own, because the clip below copies it into a function that runs
    // long after this one has returned.
    const Ref<Label> time = chip.Caption();
    layout->TimerPanel = chip;
    layout->Timer = time;
    // One turn of the loop lasts a second. Scale, angle and colour all end on the values they
    // began with, so the repeat shows no jump.
    layout->TimerAnim = chip.With<Animation>(
        Clip("Warning")
            .Animate(time->Owner(), Property::Scale, {{0, 1}, {0.15f, 1.22f}, {1, 1}})
            .Animate(chip.Icon()->Owner(), Property::Angle, {{0, 0}, {0.08f, 9}, {0.2f, -7}, {0.3f, 0}})
            .Animate([time](float alarm) { time->Tint = Lerp(Color::White, Color::Hex(0xff4a38), alarm); },
                     {{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0}})
            .Looping());
}

void BuildCombo(Ref<GameCommonLayout> layout, Node top)
{
    const auto combo = Kit::Box(top, "Combo").Size(230, ChipHeight).At(Anchor::TopRight, {-12, -3});
    const auto bar = Kit::Bar(combo, Kit::Colors::Amber).Size(190, 28).At(Anchor::Right);
    // The bar's 190 and the seal's 60 are 20 more than the box is wide, so the seal overlaps the
    // left end of the bar.
    const auto seal = Kit::Picture(combo, Kit::Art{"round_red"}, 60).At(Anchor::Left);
    layout->Bonus = combo.With<UIBonusBar>();
    layout->Bonus->Progress = bar.Part("Fill");
    layout->Bonus->Caption = Kit::Text(seal, {}, Kit::Outlined).FontSize(26).Fill({2, 2, 2, 7});
    layout->Bonus->Anim = Kit::Animate(combo, Kit::Motion::FromTop);
}

Kit::Piece<> BuildHintButton(Ref<GameCommonLayout> layout, Ref<GameDialog> dialog, Node parent, float side)
{
    // The holder carries what must keep still under a press, the glow and the badges. The button
    // inside it has only the face and the lens.
    const auto holder = Kit::Box(parent, "HintButton").Size(side);
    const auto glow = Kit::Glow(holder, side * 2.1f).Tint(Kit::Colors::Lamp);
    // Invisible until the Blink clip raises it.
    glow.Owner()->Alpha = 0;
    const auto button = Kit::Box(holder, "Hint").OnClick(dialog, &GameDialog::OnHint);
    const auto face = Kit::Panel(button, Sprite("Art/Play/hint"));
    const Node lens = Kit::Picture(face, Kit::Icon("hint"), side * 0.58f).At(Anchor::Center, {0, 1});
    // Both point at the face, so a press works on it and on the lens, its child, and leaves the
    // rest of the holder alone.
    Kit::ButtonOf(button)->Target = face;
    Kit::ButtonOf(button)->Squeezed = face;

    // Counter and Plus share this corner and both start hidden, so showing one calls for hiding
    // the other.
    const auto badge = [&](Kit::Art art) { return Kit::Picture(holder, art, 50).At(Anchor::BottomRight, {4, 0}); };
    const auto hint = layout->HintButton = holder.With<UICooldownButton>();
    hint->Counter = badge({"round_red"}).Named("Counter").Hidden();
    hint->Count = Kit::Text(hint->Counter, {}, Kit::Outlined).FontSize(23).Fill({0, 2, 0, 6});
    hint->Plus = badge({"round_green"}).Named("Plus").Hidden();
    Kit::Picture(hint->Plus, Kit::Glyph("plus"), 26).At(Anchor::Center, {0, 1});
    // The tracks end at 1.2 and the clip lasts 1.8, which leaves 0.6 seconds of rest after each
    // blink.
    hint->BlinkAnim = holder.With<Animation>(Clip("Blink")
                                                 .Animate(glow, Property::Alpha, {{0, 0}, {0.5f, 1}, {1.2f, 0}})
                                                 .Animate(lens, Property::Scale, {{0, 1}, {0.5f, 1.15f}, {1.2f, 1}})
                                                 .Lasting(1.8f));
    return holder;
}

Kit::Piece<Button> BuildPauseButton(Ref<GameDialog> dialog, Node parent)
{
    return Kit::RoundButton(parent, Kit::Glyph("pause"), Kit::Tone::Blue, 72).OnClick(dialog, &GameDialog::OnPause);
}

void SetScore(Ref<GameCommonLayout> layout, Kit::Piece<Image> chip)
{
    layout->ScorePanel = chip;
    layout->Score = chip.Caption();
}

Hud FillSide(Ref<GameCommonLayout> layout, Ref<GameDialog> dialog, Node cover)
{
    Kit::Panel(cover, Sprite("Art/Play/side", {32, 0, 0, 0})).Fill({-16, 0, 0, 0});
    // Leaves 24 of the cover free, up to a limit: the narrowest cover, 292, gives a column of 268,
    // and from 362 on it stays at 338.
    const float width = std::min(Hud::SideWidth() - 24, ColumnWidth + 70);
    const auto column = Kit::Box(cover, "Column").Size(width, Screen::CanvasHeight).At(Anchor::Center, {6, 0});
    // The 74 held back are for the pause button beside it, which is 72 wide.
    SetScore(layout,
             Kit::Chip(column, Kit::Icon("star")).Named("Score").Width(width - 74).At(Anchor::TopLeft, {0, -16}));
    BuildPauseButton(dialog, column).At(Anchor::TopRight, {0, -12});

    // The bottom margin of 228 clears what stands below: the hint button reaches from 16 to 172
    // and the gauge from 188 to 218. Change one of them and the others have to follow.
    const auto sheet = Kit::Panel(column, Kit::Skin::Paper).Named("Notes").Fill({0, 100, 0, 228});
    Kit::Picture(sheet, Kit::Decor::PaperClip, 60).At(Anchor::TopLeft, {6, 16});
    BuildHintButton(layout, dialog, column, 156).At(Anchor::Bottom, {0, 16});
    return {true, Kit::Box(sheet).Fill({18, 34, 18, 22}),
            Kit::Box(column, "Gauge").Dock(Anchor::Bottom, 30, {10, 0, 10, 188})};
}

Hud FillBottom(Ref<GameCommonLayout> layout, Ref<GameDialog> dialog, Node cover, Node top)
{
    Kit::Panel(cover, Sprite("Art/Play/bottom")).Fill({0, -16, 0, 0});
    // The low cover has no place for the score, so it goes on the top strip, which must therefore
    // exist already.
    SetScore(layout, SlimChip(top, "Score", Kit::Icon("star"), 220).At(Anchor::TopLeft, {12, 0}));
    // At most 1200 wide, so on a wide screen the buttons stay near the notes instead of moving out
    // to the corners.
    const auto row =
        Kit::Box(cover, "Row").Size(std::min(Screen::CanvasSize().x, 1200.0f), Hud::BottomHeight).At(Anchor::Bottom);
    BuildPauseButton(dialog, row).At(Anchor::Left, {10, -4});
    // The side margins clear the buttons: pause ends at 10 + 72 = 82 from the left, and the hint
    // at 10 + 112 = 122 from the right.
    const auto sheet = Kit::Panel(row, Kit::Skin::Paper).Named("Notes").Fill({88, 8, 124, -2});
    BuildHintButton(layout, dialog, row, 112).At(Anchor::BottomRight, {-10, -2});
    return {false, Kit::Box(sheet).Fill({16, 12, 16, 12}),
            Kit::Box(row, "Gauge").Dock(Anchor::Top, 18, {130, -3, 166, 0})};
}
}

float Hud::SideWidth()
{
    // On a canvas 1080 high with a ratio of 16:9 the picture takes 1920, so a width of 2340 leaves
    // 420. A width of 1920 leaves nothing, and the minimum of 292 applies.
    return std::max(ColumnWidth + 24, Screen::CanvasSize().x - Screen::CanvasHeight * Globals::WideAspectRatio);
}

Hud BuildHud(Ref<GameCommonLayout> layout, Ref<GameDialog> dialog, bool atSide)
{
    constexpr float SlideTime = 0.5f;
    // Serves as the cover's thickness and as the distance it slides, so the clip starts with the
    // cover just off the screen.
    const float reach = atSide ? Hud::SideWidth() : Hud::BottomHeight;
    // With the cover at the side, the strip ends where the cover begins, and its right-hand
    // widgets are not hidden.
    const auto top = Kit::Box(layout->Owner(), "Top").Dock(Anchor::Top, 64, {0, 2, atSide ? reach : 0, 0});
    BuildTimer(layout, top);
    BuildCombo(layout, top);

    const auto cover = Kit::Box(layout->Owner(), "Cover").Dock(atSide ? Anchor::Right : Anchor::Bottom, reach);
    cover.With<EmptyGraphics>();
    const Hud hud = atSide ? FillSide(layout, dialog, cover) : FillBottom(layout, dialog, cover, top);

    // The camera makes room along the same curve, over the clip's length times the speed: only at speed 1 both ways
    // does it keep pace with the cover, and leave no bare strip between them. The fade is for the cover's shadow.
    layout->Anim = Kit::Animate(layout->Owner(), Clip("Slide")
                                                     .Animate(cover, atSide ? Property::OffsetX : Property::OffsetY,
                                                              {{0, atSide ? reach : -reach}, {SlideTime, 0}})
                                                     .Animate(cover, Property::Alpha, {{0, 0}, {0.05f, 1}})
                                                     .Animate(top, Property::OffsetY, {{0, 80}, {SlideTime, 0}}));
    layout->Anim->BackwardSpeed = -1;
    return hud;
}

Node BuildTally(const Hud& hud, Ref<GameCommonLayout> layout, LocationGameType mode, StringName description)
{
    const auto tally = (hud.AtSide ? Kit::Column(hud.Notes, 4) : Kit::Row(hud.Notes, 14)).Named("Tally");
    // The mode's enum name is also the picture's file name, so the two have to be renamed
    // together.
    Kit::Picture(tally, "Art/Map/Modes/" + EnumName(mode), hud.AtSide ? 104 : 72);
    const auto task = Kit::Text(tally, description, Kit::InkHeading).FontSize(25).Height(hud.AtSide ? 130 : 76);
    // In a column a line parts the task from the count. In a row the task takes the spare width
    // instead, which pushes the count to the far end.
    if (hud.AtSide)
        Kit::Divider(tally);
    else
        task.Align(Anchor::Left).Flex();
    Kit::Text(tally, StringName::RemainingCaption, Kit::Ink).Tint(Kit::Colors::FadedInk);
    layout->Remaining =
        Kit::Text(tally, {}, Kit::InkTitle).Named("Remaining").FontSize(56).Tint(Kit::Colors::Red).Size(90, 76);
    return tally;
}
}
