/*
 * Builds the pig bank's introduction and the two-page window for a full bank. The first page
 * offers to break the bank or to buy it, and the second asks for confirmation before breaking.
 * HappyPig and BreakingPig draw the pictures; BreakingPig also returns the animation, and each
 * page has its own copy. Choice makes the two-line buttons, whose second line the dialog keeps for
 * its changing text.
 */
#include "Scenes/Shop/Offers.h"
#include "Scenes/Shop/Wares.h"
#include "Scripts/Data/Config/MetagameConfig.h"
#include "Scripts/Shop/PigBank/PigBankDialog.h"
#include "Scripts/Shop/PigBank/PigBankFullDialog.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
namespace
{
// The whole pig and both halves are drawn at this size, so the halves line up exactly behind the
// whole one.
constexpr float PigSide = 270;

Node HappyPig(Node column)
{
    const Node stand = Kit::Box(column, "HappyPig").Size(PigSide);
    Kit::Rays(stand, 400);
    // Mirrors one picture: at -1 it stands at -170 with a tilt of 8, at 1 it stands at 170 with a
    // tilt of -8.
    for (const float side : {-1.0f, 1.0f})
        Kit::Picture(stand, Wares::Art("diamonds"), 110).At(Anchor::Bottom, {side * 170, 14}).Tilt(side * -8);
    Kit::Bob(Kit::Picture(stand, Wares::Art("pig_happy"), PigSide), {0, 5}, 2);
    Kit::Sparkles(stand, {420, 220});
    return stand;
}

// The hammer comes down, and the pig falls in two around a few diamonds.
Ref<SimpleAnimationComponent> BreakingPig(Node column)
{
    // Everything is timed around Blow: the hammer lands, the whole pig vanishes and the halves
    // start to part at 0.5. All movement is over by End.
    constexpr float Blow = 0.5f, End = 0.95f;
    const Node stand = Kit::Box(column, "WorriedPig").Size(PigSide);
    Kit::Glow(stand, 380, Kit::Colors::Red);
    const Node diamonds = Kit::Picture(stand, Wares::Art("diamonds"), 130).At(Anchor::Center, {0, -44});
    Clip clip("Break");
    for (const auto& [picture, side] : {std::pair("pig_left", -1.0f), std::pair("pig_right", 1.0f)})
    {
        // The halves are created before the whole pig, which hides them until the blow. They then
        // slide 78 to either side and tip over by 20 degrees.
        const Node half = Kit::Picture(stand, Wares::Art(picture), PigSide);
        clip.Animate(half, Property::OffsetX, {{Blow, 0}, {End, side * 78, Ease::OutCubic}})
            .Animate(half, Property::Angle, {{Blow, 0}, {End, side * -20, Ease::OutBounce}});
    }
    const Node whole = Kit::Picture(stand, Wares::Art("pig_worried"), PigSide);
    const Node hammer = Kit::Picture(stand, Wares::Art("hammer"), 170).At(Anchor::Center, {150, 20});
    // The pivot is near the bottom of the picture, so the hammer swings about its lower end
    // instead of spinning on its centre.
    hammer->SetPivot({0.5f, 0.1f});
    const auto burst = Kit::Burst(stand, Kit::Colors::Blue);

    // The hammer draws back to -40 by 0.38, strikes at 62 at 0.5, and fades out between 0.6 and
    // 0.95. The step easing keeps the whole pig in view right up to the blow rather than changing
    // it gradually.
    clip.Animate(hammer, Property::Angle, {{0, -8}, {Blow - 0.12f, -40}, {Blow, 62, Ease::InCubic}, {End, 20}})
        .Animate(hammer, Property::Alpha, {{Blow + 0.1f, 1}, {End, 0}})
        .Animate(whole, Property::Active, {{0, 1}, {Blow, 0, Ease::Step}})
        .Animate(diamonds, Property::Scale, {{Blow, 0}, {End, 1, Ease::OutBack}})
        .At(Blow, {burst, [burst] {
                       burst->Play();
                       Sound::Play(SoundName::Stamp);
                   }});
    return Kit::Animate(stand, std::move(clip));
}

// A button with a second line, Part<Label>("Terms").
Kit::Piece<Button> Choice(Node parent, StringName caption, Kit::Tone tone)
{
    const auto button = Kit::TextButton(parent, caption, tone).Size(330, 100);
    // Of the button's height of 100 the caption takes 12 to 52 from the top and the terms 48 to
    // 84. The two margins have to be changed together.
    button.Caption()->Owner()->Stretch({18, 12, 18, 48});
    // The callers look this label up by the name Terms, so a new name must be changed there as
    // well.
    Kit::Text(button->Squeezed, {}, Kit::Outlined).Named("Terms").FontSize(23).Fill({18, 48, 18, 16});
    return button;
}

void BuildIntroduction(Node parent)
{
    auto [dialog, body] = Kit::Window<PigBankDialog>(
        parent, {.Size = {700, 560}, .Title = StringName::PiggybankTitle, .CloseButton = false});
    const auto column = Kit::Column(body, 4);
    HappyPig(column);
    dialog->Description = Kit::Text(column).Height(110);
    Kit::PrimaryButton(column, StringName::PiggybankGet).Width(340).OnClick(dialog, &PigBankDialog::OnClick);
}

void BuildFull(Node parent)
{
    auto [dialog, body] = Kit::Window<PigBankFullDialog>(parent, {.Size = {780, 580}, .Title = ""});
    dialog->UIAwardTemplate = Kit::Award;
    dialog->PigBankProductID = MetagameConfig::ProductPigBank;
    dialog->Title = body.Title;

    // Both pages are columns on the same body and occupy the same space. Each has a fade of its
    // own, with which the dialog can swap them.
    const auto choose = Kit::Column(body, 8).Named("Page1");
    dialog->Page1Anim = Kit::Animate(choose, Kit::Motion::Fade);
    // The calm pig and the breaking one are separate stands in one column, and the dialog gets a
    // handle on each of them.
    dialog->HappyPig = HappyPig(choose);
    dialog->Broke1Anim = BreakingPig(choose);
    dialog->Description1 = Kit::Text(choose).FontSize(27).Height(90);
    const auto row = Kit::Row(choose, 20);
    const auto smash = Choice(row, StringName::PiggybankCrash, Kit::Tone::Blue).Named("Break");
    dialog->BreakCaption2 = smash.OnClick(dialog, &PigBankFullDialog::OnBreak).Part<Label>("Terms");
    const auto buy = Choice(row, StringName::PiggybankBuy, Kit::Tone::Green).Named("Buy");
    // OnClick hands the button back, so one expression both connects the handler and fills the
    // field.
    dialog->BuyButton = buy.OnClick(dialog, &PigBankFullDialog::OnBuy);
    dialog->BuyCaption2 = buy.Part<Label>("Terms");
    dialog->BuyDiscount = Kit::Tag(buy, {}, 170).At(Anchor::TopRight, {14, 30}).Caption();

    const auto confirm = Kit::Column(body, 8).Named("Page2");
    dialog->Page2Anim = Kit::Animate(confirm, Kit::Motion::Fade);
    // A second stand with its own clip, so the confirmed break plays independently of the one on
    // the first page.
    dialog->Broke2Anim = BreakingPig(confirm);
    dialog->Description2 = Kit::Text(confirm).Height(90);
    const auto anyway = Choice(confirm, StringName::PiggybankCrashAnyway, Kit::Tone::Red).Named("ConfirmBreak");
    dialog->ConfirmBreakCaption2 = anyway.OnClick(dialog, &PigBankFullDialog::OnConfirmBreak).Part<Label>("Terms");
}
}

void BuildPigBank(Node parent)
{
    BuildIntroduction(parent);
    BuildFull(parent);
}
}
