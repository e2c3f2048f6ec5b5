/*
 * Builds the window that counts up what a search has earned. BuildResult stacks three rows in a
 * column: time and score, the stage's progress with its prize, and experience with coins; the pig
 * bank and the buttons are placed on the frame. Figures start hidden and empty, and ResultDialog
 * gets both the labels to fill and the animations to play. Small helpers shared by the figures
 * make the well, its caption, its value and its entrance.
 */
#include "Scenes/Play/Result.h"

#include "Scenes/Kit/Kit.h"
#include "Scripts/Play/Windows/ResultDialog.h"
#include "Scripts/UI/Localization/StringName.h"

namespace Lanternfold
{
namespace
{
// What is counted drops into its well when its turn comes.
Ref<Animation> Entering(Kit::Piece<> content)
{
    // Full opacity comes at 0.15 s, halfway through the drop from 1.35 to plain size, so the
    // landing is seen clearly.
    return content.Hidden().With<Animation>(
        Clip()
            .Animate(content, Property::Scale, {{0, 1.35f}, {0.3f, 1, Ease::OutBack}})
            .Animate(content, Property::Alpha, {{0, 0}, {0.15f, 1}}));
}

// Returns the box inside the well and not the well, so that an entrance moves the figures while
// the well and its icon stay in place. The left inset of 102 clears the icon, which ends at 16 +
// 80 = 96.
Kit::Piece<> Well(Node row, std::string name, Sprite icon)
{
    const auto well = Kit::Panel(row, Kit::Skin::Inset).Size(344, 116);
    Kit::Picture(well, std::move(icon), 80).At(Anchor::Left, {16, 0});
    return Kit::Box(well, std::move(name)).Fill({102, 8, 14, 8});
}

Ref<Label> Caption(Node content, Kit::Words words)
{
    return Kit::Text(content, std::move(words), Kit::Small).FontSize(22).Dock(Anchor::Top, 36);
}

// The content box is 116 - 8 - 8 = 100 high, which the caption's 36 and the value's 64 fill
// exactly. Enlarging one means shrinking the other.
Ref<Label> Value(Node content)
{
    return Kit::Text(content, {}, Kit::Display).Named("Value").FontSize(44).Dock(Anchor::Bottom, 64);
}

void BuildStageBar(Ref<ResultDialog> dialog, Node column)
{
    const auto panel = Kit::Box(column, "Stage").Size(700, 92);
    Kit::Text(panel, StringName::HogStageProgress, Kit::Small)
        .Named("Meaning")
        .FontSize(20)
        .Align(Anchor::Left)
        .At(Anchor::TopLeft, {6, -2})
        .Size(580, 30);
    // The bar is 620 long in a panel of 700, and the prize takes the last 100, so it overlaps the
    // bar's end by 20.
    const auto bar = Kit::Bar(panel).FontSize(23).Size(620, 42).At(Anchor::BottomLeft, {0, 8});
    dialog->ProgressBarPanel = panel;
    dialog->Progress = bar.Part("Fill");
    dialog->ProgressCaption = bar.Caption();

    const auto prize = Kit::Box(panel, "Lootbox").Size(100).At(Anchor::Right);
    const Node rays = Kit::Rays(prize, 300);
    // Unlit until a clip raises it.
    rays->Alpha = 0;
    const auto box = Kit::Picture(prize, {}, 100);
    dialog->Lootbox = box;
    // The picture itself starts empty; these are the sprites to choose from by the kind of box.
    dialog->LootboxSprites = {{"silver", Kit::Icon("lootbox_silver")}, {"gold", Kit::Icon("lootbox_gold")}};
    // The box swells to 1.5 by 0.5 s, rocks until 1.1 and settles at 1.2, with the rays left
    // shining.
    dialog->LootboxAnim = prize.With<Animation>(
        Clip("lootbox_appear")
            .Animate(box, Property::Scale, {{0, 1}, {0.5f, 1.5f, Ease::OutBack}, {1.2f, 1.5f}, {1.5f, 1.2f}})
            .Animate(box, Property::Angle, {{0.5f, 0}, {0.65f, 9}, {0.8f, -9}, {0.95f, 6}, {1.1f, 0}})
            .Animate(rays, Property::Alpha, {{0, 0}, {0.4f, 1}}));
    // A second clip on the same Animation, told apart by its name. It grows the box from nothing
    // to plain size while the rays fade from full.
    dialog->LootboxAnim->AddClip(Clip("lootbox_give")
                                     .Animate(box, Property::Scale, {{0, 0}, {0.5f, 1, Ease::OutBack}})
                                     .Animate(rays, Property::Alpha, {{0, 1}, {0.5f, 0}}));
}

void BuildRewards(Ref<ResultDialog> dialog, Node row)
{
    const auto experience = Well(row, "Experience", Kit::Icon("experience"));
    Caption(experience, StringName::HogExperience);
    dialog->ExperienceCaption = Value(experience);
    dialog->ExperiencePanel = Entering(experience);

    const auto coins = Well(row, "Coins", Kit::Icon("coins"));
    Caption(coins, StringName::HogCoins);
    dialog->CoinsCaption = Value(coins);
    dialog->CoinsPanel = Entering(coins);

    // The chip hangs on the well, the parent of the content box, so it neither hides nor moves
    // with the coins and has an entrance of its own.
    const auto bonus = Kit::Chip(coins.Owner()->Parent(), {})
                           .Named("Bonus")
                           .FontSize(23)
                           .Width(168)
                           .At(Anchor::BottomRight, {16, -42});
    dialog->CoinsBonusPicture = bonus.Icon();
    dialog->CoinsBonusCaption = bonus.Caption();
    dialog->CoinsBonus = Entering(bonus.Owner());
    dialog->Smiles = {Kit::Icon("mood_red"), Kit::Icon("mood_yellow"), Kit::Icon("mood_green")};
}

// A diamond drops into the slot, and the pig is pleased.
void BuildPig(Ref<ResultDialog> dialog, Node frame)
{
    // The gem is added before the pig and so lies behind it. It rises a little, drops until 1 s
    // and fades by 1.1, just as the pig is at its largest.
    const auto bank = Kit::Box(frame, "PigBank").Size(130).At(Anchor::BottomLeft, {16, 4});
    const Node gem = Kit::Picture(bank, Kit::Icon("diamond"), 52);
    // Without this the gem would show above the pig before the clip is played.
    gem->Alpha = 0;
    const Node pig = Kit::Picture(bank, Kit::Icon("pig"), 130);
    dialog->Pig = bank;
    dialog->PigBankAnim =
        bank.With<Animation>(Clip()
                                 .Animate(gem, Property::Alpha, {{0, 0}, {0.3f, 1}, {1, 1}, {1.1f, 0}})
                                 .Animate(gem, Property::OffsetY, {{0, 90}, {0.5f, 116}, {1, 10, Ease::InCubic}})
                                 .Animate(pig, Property::Scale, {{0.95f, 1}, {1.1f, 1.2f}, {1.8f, 1, Ease::Spring}})
                                 .Animate(pig, Property::Angle, {{1, 0}, {1.2f, 8}, {1.45f, -6}, {1.7f, 0}}));
}
}

void BuildResult(Node parent)
{
    auto [dialog, body] = Kit::Window<ResultDialog>(
        parent, {.Size = {790, 580}, .Title = StringName::HogResultTitle, .CloseButton = false});
    // The space left free at the bottom is for the row of buttons, which belongs to the frame and
    // not to this column.
    const auto column = Kit::Column(body, 14).Fill({0, 0, 0, 108});

    const auto figures = Kit::Row(column, 12);
    const auto time = Well(figures, "Time", Kit::Icon("clock"));
    Caption(time, StringName::HogTime);
    dialog->TimeValue = Value(time);
    dialog->TimePanel = Entering(time);
    const auto score = Well(figures, "Score", Kit::Icon("star"));
    // Empty, unlike the time's caption, because the dialog supplies the words.
    dialog->ScoreCaption = Caption(score, {});
    dialog->ScoreValue = Value(score);
    dialog->ScorePanel = Entering(score);

    BuildStageBar(dialog, column);
    BuildRewards(dialog, Kit::Row(column, 12));
    BuildPig(dialog, body.Frame);

    // A tap anywhere skips, so this covers the screen, under the two buttons only; while the figures count, a button in
    // their place says so.
    dialog->SkipButton = Kit::Box(body.Frame, "Skip").Fill(-1000).Hidden().OnClick(dialog, &ResultDialog::OnSkip);
    // Added after the skip area, so the buttons lie over it and get their own taps. The hint is
    // the one shown at first; the video and OK buttons start hidden.
    const auto buttons = Kit::Row(body.Frame, 16).Size(500, 76).At(Anchor::Bottom, {0, 30});
    dialog->SkipHint = Kit::TextButton(buttons, StringName::Skip, Kit::Tone::Blue, Kit::Glyph("skip"))
                           .Named("SkipHint")
                           .Width(220)
                           .OnClick(dialog, &ResultDialog::OnSkip);
    const auto video = Kit::AdButton(buttons).Named("Video").Width(220).Hidden().OnClick(dialog, &ResultDialog::OnAd);
    // The coin goes on the part of the button that is squeezed by a press, so that it moves along
    // with it.
    Kit::Picture(Kit::ButtonOf(video)->Squeezed, Kit::Icon("coin"), 46).At(Anchor::Right, {-24, 2});
    video.Caption()->Owner()->Stretch({64, 9, 64, 14});
    dialog->AdButton = video;
    dialog->AdMultiplier = video.Caption();
    dialog->OkButton = Kit::PrimaryButton(buttons, StringName::OK).Hidden().OnClick(dialog, &ResultDialog::OnOK);
    // The function itself is handed over, for the dialog to make awards with.
    dialog->UIAwardTemplate = Kit::Award;
}
}
