/*
 * Builds the research window and the separate button that stands for a research. Both functions
 * lay out the nodes and store in the component those it has to change later, such as captions,
 * pictures and panels, and they tie the clicks to its methods. The window is reached afterwards
 * through ResearchDialog::Instance, while the button is returned for the caller to place.
 */
#include "Engine/Core/Resources.h"
#include "Engine/Core/Strings.h"
#include "Scenes/Story/Story.h"
#include "Scenes/Story/StoryPieces.h"
#include "Scripts/Story/Research/ResearchDialog.h"
#include "Scripts/Story/Research/UIResearchButton.h"

namespace Lanternfold
{
void BuildResearch(Node parent)
{
    auto [dialog, body] =
        Kit::Window<ResearchDialog>(parent, {.Size = {600, 590}, .Title = StringName::Research, .Position = {0, -56}});
    dialog->WindowRT = body.Frame;
    dialog->CloseButton = body.Close->Owner();
    // These numbers hang together. Width repeats the window's own 600, the full width is 880 - 600
    // = 280 more, LeftFull is that same 280 and PanelX is half of it. Change them together.
    dialog->Width = 600;
    dialog->WidthFull = 880;
    dialog->PanelX = 140;
    dialog->Left = 0;
    dialog->LeftFull = 280;

    const auto portrait = Kit::Picture(body.Frame).Named("Character").At(Anchor::BottomLeft, {8, 8});
    portrait.Owner()->Scale = Vec2(1.2f);
    dialog->CharacterPicture = portrait;

    const auto top = Kit::Box(body, "Top").Size(520, 240).At(Anchor::Top, {0, -16});
    dialog->TopPanel = top;
    const auto picture = Kit::Framed(top, {}, {300, 225}).At(Anchor::Top);
    dialog->Picture = picture;
    const auto arrow = Kit::Picture(top, Kit::Glyph("forward"), 60).Named("Arrow").Tint(Kit::Colors::Brass);
    Kit::Bob(arrow.At(Anchor::Left, {10, 0}), {12, 0});
    dialog->ArrowParent = arrow;
    const auto timer = Kit::Chip(picture, Kit::Icon("clock")).Named("Timer").Width(220).At(Anchor::Bottom, {0, -42});
    dialog->TimerPanel = timer;
    dialog->TimerCaption = timer.Caption();

    // The insets keep the message clear of its neighbours. Above, the picture starts at 16, is 225
    // high and has the timer hanging 42 below it, which makes 283 of the 286. Below, the buttons
    // take 76 of the 84.
    const auto text = Kit::Column(body).Fill({0, 286, 0, 84});
    text->Settings.StretchChildren = true;
    dialog->Group = text;
    dialog->Message = Kit::Text(text).Named("Message").Flex();

    // The row has room for SpeedUp and Ad, 300 + 210 = 510 of 528, or for Complete with its 400,
    // but not for all three at once.
    const auto buttons = Kit::Row(body).Named("Buttons").Size(528, 76).At(Anchor::Bottom);
    dialog->BottonPanel = buttons;
    const auto speedUp = Kit::PriceButton(buttons).Named("SpeedUp").Width(300);
    dialog->SpeedUpButton = speedUp.OnClick(dialog, &ResearchDialog::OnSpeedUp);
    dialog->SpeedUp = speedUp.Caption();
    const auto ad = Kit::AdButton(buttons).Named("Ad").Width(210).OnClick(dialog, &ResearchDialog::OnAd);
    dialog->AdButton = ad;
    dialog->AdCaption = ad.Caption();
    const auto complete = Kit::PrimaryButton(buttons, StringName::ResearchCompleted).Named("Complete").Width(400);
    Kit::Pulse(complete, 1.04f);
    dialog->CompleteButton = complete.OnClick(dialog, &ResearchDialog::OnComplete);
}

Kit::Piece<UIResearchButton> BuildResearchButton(Node parent)
{
    const auto button = Kit::Piece(parent->AddChild("Research")).Size(160, 156).With<UIResearchButton>();
    // Rays and sparkles share one node, so the button needs a single reference for the whole
    // shine.
    const auto shine = Kit::Box(button, "Shine").Fill({0, 0, 0, 32});
    Kit::Rays(shine, 260);
    Kit::Sparkles(shine, {150, 150});
    button->ShinePanel = shine;

    const auto face = Kit::Portrait(button, {}, 100).At(Anchor::Top, {0, -12});
    button->Button = button.With<Button>();
    // The click belongs to the whole piece, but the reaction to a press is shown on the face.
    button->Button->Target = face;
    button->Button->Squeezed = face;
    button->Button->OnClick(button, &UIResearchButton::OnClick);

    const auto plate = Kit::Panel(button, Kit::Skin::Pill).Size(156, 62).At(Anchor::Bottom, {0, -4});
    button->Caption = Kit::Text(plate, {}, Kit::Outlined).Named("Caption").FontSize(21).Fill({20, 12, 20, 13});
    button->Caption->Style.Wrap = false;

    // A character needs no entry here: a file with the stem "kate" gives the id "kate" and the
    // picture "Art/Characters/kate/photo". The photo must therefore lie in a folder named like the
    // file.
    for (const std::filesystem::path file : Resources::List("Characters"))
    {
        const std::string id = file.stem();
        button->PictureDesc.push_back({id, Format("Art/Characters/{0}/photo", id)});
    }
    return button;
}
}
