/*
 * Builds the smaller windows of a play: the start card, the lock-out, the two for time running out
 * and the two for things found. Each builder makes a window or overlay, lays out its parts and
 * stores in the dialog the labels and pictures whose content is known later. Texts passed as {}
 * are empty until the dialog fills them. Clicks go straight to the dialog's methods.
 */
#include "Scenes/Play/Windows.h"

#include "Scenes/Kit/Kit.h"
#include "Scripts/Play/Windows/BlockDialog.h"
#include "Scripts/Play/Windows/ClueDialog.h"
#include "Scripts/Play/Windows/InventoryItemDialog.h"
#include "Scripts/Play/Windows/LooseDialog.h"
#include "Scripts/Play/Windows/ReplayDialog.h"
#include "Scripts/Play/Windows/StartDialog.h"
#include "Scripts/UI/Localization/StringName.h"

namespace Lanternfold
{
namespace
{
// Clear of the top bar.
const Vec2 BelowTopBar{0, -48};

void BuildLoose(Node parent)
{
    // Lowered so as not to lie under the top bar, like the replay window.
    auto [dialog, body] = Kit::Window<LooseDialog>(
        parent, {.Size = {660, 430}, .Title = StringName::LooseCaption, .Position = BelowTopBar});
    const auto clock = Kit::Box(body, "Clock").Size(230).At(Anchor::TopLeft, {0, -4});
    Kit::Rays(clock, 330);
    Kit::Pulse(Kit::Picture(clock, Kit::Icon("clock"), 170), 1.05f, 1);
    dialog->TimeCaption = Kit::Text(clock, {}, Kit::Display).Size(150, 74).At(Anchor::BottomRight, {4, 0});

    // The left inset of 244 clears the clock's 230 with 14 to spare, and the 96 at the bottom
    // keeps the column off the buy button.
    const auto offer = Kit::Column(body, 10).Fill({244, 10, 0, 96});
    dialog->Description = Kit::Text(offer).FontSize(27).Height(140);
    const auto price = Kit::Row(offer);
    Kit::Text(price, StringName::LoosePrice, Kit::Heading);
    // The chain ends in Caption(), so the dialog gets the chip's label and not the chip.
    dialog->PriceValue = Kit::Chip(price, Kit::Icon("diamond")).Width(140).FontSize(29).Caption();
    Kit::PriceButton(body, StringName::Buy).Width(300).At(Anchor::Bottom, {0, 4}).OnClick(dialog, &LooseDialog::OnBuy);
}

void BuildReplay(Node parent)
{
    auto [dialog, body] = Kit::Window<ReplayDialog>(
        parent, {.Size = {740, 450}, .Title = StringName::ReplayTitle, .Position = BelowTopBar});
    const auto column = Kit::Column(body, 12);
    Kit::Text(column, StringName::ReplayDescription1).FontSize(27).Height(40);
    dialog->Completed = Kit::Text(column, {}, Kit::Display).Named("Completed");
    // The dialog gets the moving part of the bar, not the whole bar.
    dialog->Progress = Kit::Bar(column).Size(540, 36).Part("Fill");
    Kit::Text(column, StringName::ReplayDescription2).Height(66);
    // Two buttons of 322 and the gap of 16 make 660, which has to fit in the window's 740.
    const auto buttons = Kit::Row(column, 16);
    // The button is made without words and its caption kept, because the dialog decides what it
    // says.
    dialog->PlayCaption =
        Kit::TextButton(buttons, {}).Named("Replay").Width(322).OnClick(dialog, &ReplayDialog::OnReplay).Caption();
    dialog->BuyCaption =
        Kit::PriceButton(buttons).Named("Buy").Width(322).OnClick(dialog, &ReplayDialog::OnBuy).Caption();
}

// The photograph is slapped on to the page as the window opens.
void BuildClue(Node parent)
{
    auto [dialog, body] = Kit::Window<ClueDialog>(
        parent, {.Size = {900, 460}, .Title = StringName::HogClueFound, .Paper = true, .CloseButton = false});
    const auto print = Kit::Panel(body, Kit::Skin::Photo).Size(440, 342).At(Anchor::Left, {0, -4}).Tilt(3);
    dialog->Photo = Kit::Picture(print).Fill(24);
    // The inset of 24 leaves 392 x 294 for the photograph, a shape of 4:3. A picture of another
    // shape is cropped to fill it, not squeezed.
    dialog->Photo->Fit = ImageFit::Cover;
    Kit::Picture(print, Kit::Decor::Pin, 52).At(Anchor::Top, {0, 14});
    Kit::Sparkles(print, {340, 340});
    // The print is fully visible at 0.3 s while still larger than its final size, which it reaches
    // at 0.45, so the landing is seen.
    print.With<Animation>(Clip()
                              .Animate(print, Property::Scale, {{0.1f, 1.5f}, {0.45f, 1, Ease::InCubic}})
                              .Animate(print, Property::Alpha, {{0.1f, 0}, {0.3f, 1}}),
                          true);

    // Starts 24 to the right of the print's 440 and ends 100 above the bottom, clear of the OK
    // button.
    dialog->Clue = Kit::Text(body, {}, Kit::Ink).Named("Clue").FontSize(28).Fill({464, 10, 6, 100});
    Kit::PrimaryButton(body, StringName::OK).At(Anchor::BottomRight, {-52, 10}).OnClick(dialog, &ClueDialog::OnNext);
}

void BuildQuestItem(Node parent)
{
    auto [dialog, body] = Kit::Window<InventoryItemDialog>(
        parent, {.Size = {560, 500}, .Title = StringName::QuestClue, .CloseButton = false});
    const auto column = Kit::Column(body, 8);
    const auto stand = Kit::Box(column, "Stand").Size(240);
    Kit::Rays(stand, 420);
    dialog->Photo = Kit::Picture(stand, {}, 190);
    // The photograph alone bobs; the rays and sparkles belong to the stand and stay where they
    // are.
    Kit::Bob(dialog->Photo->Owner());
    Kit::Sparkles(stand, {300, 220});
    dialog->Item = Kit::Text(column, {}, Kit::Title).Named("Item").Height(64);
    Kit::PrimaryButton(column, StringName::OK).OnClick(dialog, &InventoryItemDialog::OnNext);
}
}

// The card shown before the play begins. The whole screen acts as its button, as the text on it
// promises.
void BuildStart(Node parent)
{
    const auto dialog = Kit::Overlay<StartDialog>(parent, false);
    const auto shade = Kit::Panel(dialog, Kit::Colors::Shade.WithAlpha(0.45f));
    Kit::Panel(shade, Kit::Decor::Vignette).Tint(Kit::Colors::Night);

    const auto card = Kit::Panel(dialog, Kit::Skin::Plate).Named("Card").Size(600, 230).At(Anchor::Center);
    Kit::Glow(card, 420, Kit::Colors::Lamp.WithAlpha(0.3f));
    const auto column = Kit::Column(card, 6).Fill({40, 20});
    Kit::Text(column, StringName::Ready, Kit::Display).FontSize(66).Height(92);
    Kit::Divider(column);
    Kit::Pulse(Kit::Text(column, StringName::PressAnywhere).FontSize(27).Height(52), 1.05f, 1.6f);
    // An empty box the size of the window, added last so that it lies over the card and takes a
    // press anywhere.
    dialog->Button = Kit::Box(dialog, "Start").OnClick(dialog, &StartDialog::OnPlay);

    // It outlasts the display's slide, so that everything is in place when the play begins.
    dialog->Anim = Kit::Animate(dialog, Clip("Leave")
                                            .Animate(card, Property::Scale, {{0, 1}, {0.3f, 1.25f, Ease::InQuad}})
                                            .Animate(card, Property::Alpha, {{0, 1}, {0.3f, 0}})
                                            .Animate(shade, Property::Alpha, {{0, 1}, {0.55f, 0}}));
}

// Covers the play for a while after a miss, with a ring that shows the time by how much of it is
// filled.
void BuildLockOut(Node parent)
{
    const auto dialog = Kit::Overlay<BlockDialog>(parent);
    // The shade has to catch the taps itself, or they would reach the picture beneath during the
    // lock-out.
    Kit::Panel(dialog, Kit::Colors::Shade.WithAlpha(0.6f))->RaycastTarget = true;
    Kit::Panel(dialog, Kit::Decor::Vignette).Tint(Kit::Colors::Red.WithAlpha(0.55f));
    const auto card = Kit::Panel(dialog, Kit::Skin::Plate).Size(700, 170).At(Anchor::Center);
    const auto track = Kit::Picture(card, Kit::Decor::Ring, 108).Tint(Kit::Colors::Night).At(Anchor::Left, {34, 0});
    // The same ring at the same size as the dark one under it, so the track shows through wherever
    // the dial is not filled.
    dialog->Dial = Kit::Picture(track, Kit::Decor::Ring, 108).Tint(Kit::Colors::Amber);
    dialog->Dial->Fill = ImageFill::CounterClockwise;
    Kit::Picture(track, "Art/Play/miss", 64);
    dialog->Caption = Kit::Text(card, {}, Kit::Title).FontSize(30).Fill({160, 22, 30, 22});
    dialog.With<Animation>(Kit::Entrance(card, Kit::Motion::Pop), true);
}

void BuildTimeOut(Node parent)
{
    BuildLoose(parent);
    BuildReplay(parent);
}

void BuildFinds(Node parent)
{
    BuildClue(parent);
    BuildQuestItem(parent);
}
}
