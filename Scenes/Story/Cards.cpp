/*
 * Builds three story overlays that cover the scene: a task card with a photo, the splash for a
 * closed episode and a page of plain text. Each builder lays its background first, because later
 * siblings are drawn on top, then hands the widgets that change to the dialog and connects the
 * control that moves the story on. They share no state and can be called in any order.
 */
#include "Scenes/Story/StoryPieces.h"
#include "Scripts/Story/Screens/EpisodeSplashDialog.h"
#include "Scripts/Story/Screens/FullscreenTextDialog.h"
#include "Scripts/Story/Task/TaskDialog.h"

namespace Lanternfold
{
void BuildTask(Node parent)
{
    const auto dialog = Kit::Overlay<TaskDialog>(parent);
    dialog->Back = Scenery(dialog, 0.5f);
    const Kit::WindowBody card = Kit::WindowFrame(
        dialog, {.Size = {680, 600}, .Title = StringName::Task, .Paper = true, .CloseButton = false, .Shade = false});
    // The frame sits inside an overlay of its own here, and its opening animation is set to start
    // by itself.
    card.Anim->Anim->PlayAutomatically = true;

    const auto column = Kit::Column(card, 22).Fill({10, 26, 10, 26});
    const auto photo = Kit::Box(column, "Photo").Size(440, 290).Tilt(-1.5f);
    // The negative margin makes the print larger than its box by 20 on each side: 480 by 330
    // around a picture of 440 by 290.
    Kit::Panel(photo, Kit::Skin::Photo).Fill(-20);
    dialog->Image = Kit::Picture(photo).Fill();
    Kit::Picture(photo, Kit::Decor::PaperClip, 84).At(Anchor::TopLeft, {-14, 34}).Tilt(8);
    dialog->Photo = photo;
    // Records the room the layout gives the photo, 440 by 290, while the box still has that size.
    dialog->PhotoRoom = photo->Size();
    dialog->Description = Kit::Text(column, {}, Kit::Ink).Named("Description").FontSize(27).Height(144);
    Kit::PrimaryButton(card.Frame, StringName::Next).At(Anchor::Bottom, {0, -26}).OnClick(dialog, &TaskDialog::OnClose);
}

void BuildEpisodeSplash(Node parent)
{
    const auto dialog = Kit::Overlay<EpisodeSplashDialog>(parent);
    dialog->Back = Kit::Backdrop(dialog);
    // The backdrop takes the taps that miss the button, so they do not reach what lies below the
    // splash.
    dialog->Back->RaycastTarget = true;
    Kit::Glow(dialog, 1000, Kit::Colors::Lamp.WithAlpha(0.3f));

    const auto folder = Kit::Picture(dialog, StoryArt("folder")).Named("Folder").Size(560, 520);
    folder.At(Anchor::Center, {0, 50}).Tilt(1.5f);
    const auto label = Kit::Panel(folder, Kit::Skin::Card).Named("Label").Size(450, 190).At(Anchor::Top, {0, -108});
    dialog->Caption = Kit::Text(label, {}, Kit::InkTitle).Named("Caption").Fill({28, 22});

    const auto stamp = Kit::Stamp(folder, StringName::CaseInvestigated).Size(390, 116).FontSize(44).Tilt(8);
    stamp.Owner()->SetPosition({0, -128});
    // The stamp shrinks from 2.6 times its size and lands at 0.16. The folder's track starts at
    // that same moment, dips by 7 until 0.2 and is back at 0.34, so the folder seems to take the
    // blow. Changing the landing time means moving the folder's first key along with it.
    Clip fall("Stamp");
    fall.Animate(stamp, Property::Alpha, {{0, 0}, {0.1f, 0.92f}})
        .Animate(stamp, Property::Scale, {{0, 2.6f}, {0.16f, 1, Ease::InQuad}})
        .Animate(folder, Property::OffsetY, {{0.16f, 0}, {0.2f, -7}, {0.34f, 0}});
    dialog->ClosedAnim = stamp.With<Animation>(std::move(fall));

    const auto button = Kit::PrimaryButton(dialog, StringName::Continue).Width(300).At(Anchor::Bottom, {0, 56});
    button.With<Animation>(Kit::Entrance(button, Kit::Motion::Fade), true);
    dialog->ContinueButton = button.OnClick(dialog, &EpisodeSplashDialog::OnClose);
}

void BuildFullscreenText(Node parent)
{
    const auto dialog = Kit::Overlay<FullscreenTextDialog>(parent);
    // The black lies on the dialog and not on the page. Only the page fades, so the text comes out
    // of black and the scene below does not shine through.
    Kit::Panel(dialog, Color::Black);
    TapAnywhere(dialog).OnClick(dialog, &FullscreenTextDialog::OnNext);

    const auto page = Kit::Box(dialog, "Page");
    Kit::Backdrop(page, "Art/Story/Sets/city").Tint({0.3f, 0.32f, 0.34f});
    Kit::Panel(page, Kit::Decor::Vignette).Tint(Color::Black);
    const auto column = Kit::Column(page, 28).Size(880, 600).At(Anchor::Center);
    Kit::Divider(column);
    dialog->Caption = Kit::Paragraph(column, {}, {"Typewriter", 34, Kit::Colors::Cream, true}).Named("Caption");
    dialog->Caption->Style.LineSpacing = 1.3f;
    Kit::Divider(column);
    dialog->Anim = Kit::Animate(page, Kit::Motion::Fade, 0.8f);
}
}
