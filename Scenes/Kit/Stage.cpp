/*
 * Builds the canvas that a scene's screens live on, together with the dialogs shared by them all.
 * BuildStage() makes the canvas, its raycaster and manager first, then the layers, then each
 * shared dialog through its own function. Those functions lay out the pieces and hand them to the
 * dialog's fields, through which its script reaches them.
 */
#include "Scenes/Kit/Stage.h"

#include "Scenes/Kit/Windows.h"
#include "Scripts/UI/Dialogs/AboutDialog.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/LoaderDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Rewards/FlyingAnimationComponent.h"
#include "Scripts/UI/Widgets/LinkSelector.h"

namespace Lanternfold::Kit
{
namespace
{
void BuildFlyingRewards(Node canvas)
{
    const auto flying = Box(canvas, "FlyingRewards").With<FlyingAnimationComponent>();
    // The lambda outlives the loop, so it copies the pointer; the string literal it points to
    // lasts as long as the program.
    for (const char* icon : {"badge", "energy"})
        flying->Objects.push_back(
            {.Template = [icon](Node parent) { return Picture(parent, Icon(icon), 84).Owner(); }, .FlyingTime = 0.35f});
}

void BuildTooltip(Node canvas)
{
    const auto dialog = Overlay<AboutDialog>(canvas, false);
    Box(dialog, "Dismiss").OnClick(dialog, &AboutDialog::OnClose);
    const auto bubble = Panel(dialog, Skin::Tooltip).Named("Bubble").At(Anchor::Center).Width(420);
    // Added after Width(), which would switch off only width fitting, and before the paragraph,
    // which reads the padding to find its width: 420 less 56 is 364. The bubble's height then
    // follows the text.
    bubble.With<LayoutGroup>(LayoutSettings{.Padding = {28, 24}, .FitHeight = true});
    dialog->Caption = Paragraph(bubble).FontSize(22);
    dialog->RT = bubble;
    dialog->Anim = Animate(bubble, Motion::Pop, 0.2f);
}

void BuildFade(Node canvas)
{
    const auto dialog = Overlay<BlackDialog>(canvas, false);
    dialog->Anim = Animate(Panel(dialog, Color::Black), Motion::Fade, 0.3f);
    dialog->Anim->BackwardSpeed = -1;
}

void BuildBusyIndicator(Node canvas)
{
    const auto dialog = Overlay<LoaderDialog>(canvas, false);
    // Without this the panel would let taps through to whatever lies under it.
    Panel(dialog, Colors::Shade)->RaycastTarget = true;
    // Glow() scales the alpha by 0.6, so 0.3 ends up as 0.18. It comes before the spinner in order
    // to shine behind it.
    Glow(dialog, 260, Colors::Lamp.WithAlpha(0.3f));
    Spinner(dialog, 96);
}

void BuildMessageBox(Node canvas)
{
    auto [box, body] = Window<MessageBoxDialog>(canvas, {.Title = ""});
    body.Back.OnClick(box, &MessageBoxDialog::OnFullscreen);
    // OnClick() has just made this button; without a target, pressing it does not darken the
    // backdrop.
    ButtonOf(body.Back)->Target = nullptr;
    box->Title = body.Title;
    box->TitlePanel = body.Title->Owner()->Parent();
    box->CloseButton = body.Close->Owner();

    // The frame grows around its content.
    body.Frame->Add<LayoutGroup>(
        LayoutSettings{.Spacing = 26, .Padding = {64, 68, 64, 36}, .FitWidth = true, .FitHeight = true});
    const auto content = Row(body.Frame, 28).Named("Content");
    // Row() fits its width only inside another row. The frame fits its own width to this content,
    // so the row must not take its width from the frame. Icon, gap and message make 132 + 28 + 424
    // = 584, and the frame's padding brings that to 712.
    content->Settings.FitWidth = true;
    const auto icon = Picture(content, {}, 132).Named("Icon");
    box->Icon = icon;
    box->IconBorder = Panel(icon, Skin::Frame).Fill(-14);
    // The fixed size turns off the width fitting that text in a row starts with, so a long message
    // wraps and shrinks instead of widening the window.
    const auto message = Text(content).Named("Message").Size(424, 60);
    box->Message = message;
    message.With<LinkSelector>(message);

    const auto buttons = Row(body.Frame, 20).Named("Buttons");
    // With both buttons the row is 260 + 20 + 260 = 540 wide; if one is hidden it shrinks to the
    // other, leaving no gap.
    buttons->Settings.FitWidth = true;
    const auto cancel = TextButton(buttons, StringName::CancelButton, Tone::Red)
                            .Named("Cancel")
                            .OnClick(box, &MessageBoxDialog::OnClose);
    box->RedCancelButton = cancel;
    box->RedCancelCaption = cancel.Caption();
    const auto ok = PrimaryButton(buttons).Named("OK").OnClick(box, &MessageBoxDialog::OnOK);
    box->OkButton = ok;
    box->OkCaption = ok.Caption();
}
}

Stage BuildStage(Node sceneRoot)
{
    const Node canvas = Box(sceneRoot, "Canvas");
    const auto raycaster = canvas->Add<Raycaster>();
    canvas->Add<UIManager>()->Raycaster = raycaster;

    // A braced list is evaluated from left to right, so the layers become children in this order,
    // and later siblings are drawn over earlier ones.
    const Stage stage{canvas,
                      Box(canvas, "Screens"),
                      Box(canvas, "Windows"),
                      Box(canvas, "TopBar"),
                      Box(canvas, "Popups"),
                      Box(canvas, "Tutorial")};
    BuildFlyingRewards(canvas);
    BuildTooltip(canvas);
    BuildFade(canvas);
    BuildBusyIndicator(canvas);
    BuildMessageBox(canvas);
    return stage;
}
}
