/*
 * Builds the windows that interrupt the story: one the player taps through, with a picture, a
 * print on it and a remark, and a film on black. BuildPopup chooses between them by the kind in
 * the config. It makes only a named node with a descriptor component and hands that component a
 * builder function, so the window itself is not built at this point. The tap-through window passes
 * on its print and its two effects in the same way, as functions.
 */
#include "Scenes/Story/StoryPieces.h"
#include "Scripts/Story/Popups/PopupDesc.h"

namespace Lanternfold
{
namespace
{
// Where the picture lies in a tap-through window.
constexpr Vec2 PictureCentre{0, 88};

// The layout picks font, size, colour and alignment from the table, while the print itself gives
// the size and the place, measured from the picture's centre.
Ref<Label> BuildPrint(Node picture, const PopupPrint& print)
{
    struct Setting
    {
        Kit::Type Type;
        Vec2 Align;
    };
    // By PopupPrintLayout.
    static const std::array<Setting, 5> Settings{{{{"Title", 52, Color::Hex(0x211c16)}, Anchor::Center},
                                                  {{"Typewriter", 27, Kit::Colors::Ink}, Anchor::Left},
                                                  {{"Typewriter", 25, Kit::Colors::Ink}, Anchor::TopLeft},
                                                  {{"Typewriter", 26, Color::Hex(0xb5f5c8)}, Anchor::TopLeft},
                                                  {{Kit::Handwritten.Font, 32, Kit::Handwritten.Tint}, Anchor::Left}}};
    // The enum value is the index, so the rows must keep the order of PopupPrintLayout. A value
    // past the fifth row makes at() throw, so a new layout needs a row here too.
    const Setting& setting = Settings.at(std::size_t(print.Layout));
    const auto text = Kit::Text(picture, {}, setting.Type).Named("Print").Align(setting.Align);
    if (print.Layout != PopupPrintLayout::Newspaper)
        text->Style.LineSpacing = 1.2f;
    return text.Size(print.Size.x, print.Size.y).At(Anchor::Center, print.Position);
}

// A reading glass slides in over the letter and comes to rest on its lower lines.
Ref<Animation> BuildMagnifier(Node window)
{
    const auto glass = Kit::Picture(window, StoryArt("magnifier")).Named("Magnifier").Size(200, 300);
    // The resting place is (0, 88) + (60, -80) = (60, 8) from the window's centre, and follows the
    // picture if PictureCentre changes. On a glass of 200 by 300 the pivot lies 200 along the
    // height, so it turns and swells about that point and not about its middle.
    glass.At(Anchor::Center, PictureCentre + Vec2(60, -80)).Owner()->SetPivot({0.5f, 2.0f / 3});
    glass.Owner()->Alpha = 0;
    // Both offsets end at 0, which leaves the glass at the place set above, still tilted by 26.
    // The small swell peaks at 1.4 s and so overlaps the end of the slide at 1.5 s.
    return glass.With<Animation>(Clip("Look")
                                     .Animate(glass, Property::Alpha, {{0, 0}, {0.3f, 1}})
                                     .Animate(glass, Property::OffsetX, {{0, 380}, {1.5f, 0, Ease::OutCubic}})
                                     .Animate(glass, Property::OffsetY, {{0, -260}, {1.5f, 0, Ease::OutCubic}})
                                     .Animate(glass, Property::Angle, {{0, 50}, {1.5f, 26, Ease::OutCubic}})
                                     .Animate(glass, Property::Scale, {{1.2f, 1}, {1.4f, 1.06f}, {1.6f, 1}}));
}

// The white of a flashbulb over the whole window, and its glare, which lingers on the picture.
Ref<Animation> BuildCameraFlash(Node window)
{
    const auto flash = Kit::Box(window, "CameraFlash").Fill();
    const auto white = Kit::Panel(flash, Color::White).Named("White").Fill();
    const auto glare = Kit::Glow(flash, 1300, Color::White).At(Anchor::Center, PictureCentre);
    // Both start transparent, so nothing covers the window before the clip plays. They peak
    // together at 0.04 s; the white is gone at 0.5 s and the glare at 1 s.
    white.Owner()->Alpha = glare.Owner()->Alpha = 0;
    return flash.With<Animation>(
        Clip("Flash")
            .Animate(white, Property::Alpha, {{0, 0}, {0.04f, 0.9f, Ease::Linear}, {0.5f, 0, Ease::OutQuad}})
            .Animate(glare, Property::Alpha, {{0, 0}, {0.04f, 1, Ease::Linear}, {1, 0, Ease::InQuad}}));
}

Ref<PopupSimpleDialog> BuildTapThrough(Node parent)
{
    const auto dialog = Kit::Overlay<PopupSimpleDialog>(parent, false);
    dialog->BackImage = Scenery(dialog, 0.36f);
    TapAnywhere(dialog).OnClick(dialog, &PopupSimpleDialog::OnNext);
    Kit::Glow(dialog, 1100, Kit::Colors::Lamp.WithAlpha(0.25f)).At(Anchor::Center, {0, 90});

    const auto picture = Kit::Picture(dialog).Size(800, 520).At(Anchor::Center, PictureCentre);
    dialog->Picture = picture;
    dialog->PrintTemplate = BuildPrint;
    // The keys are the names by which an effect is asked for, so they must stay the same as those
    // in use elsewhere.
    dialog->AnimatedPrefabs = {{"Magnifier", BuildMagnifier}, {"CameraFlash", BuildCameraFlash}};
    dialog->PictureAnim =
        picture.With<Animation>(Kit::Entrance(picture, Kit::Motion::FromBottom, 0.6f)
                                    .Animate(picture, Property::Angle, {{0, -5}, {0.6f, 0, Ease::OutCubic}}));

    // The hint is 32 high and stands 6 above the lower edge, so it ends at 6 + 32 = 38, just where
    // this plate begins. Move one and the other must follow.
    const auto plate = Kit::Panel(dialog, Kit::Skin::Plate).Named("Remark").Size(900, 156).At(Anchor::Bottom, {0, 38});
    dialog->CaptionPanel = plate;
    dialog->Caption = Kit::Text(plate).Named("Caption").FontSize(26).Fill({40, 20});
    dialog->NextCaption = NextHint(dialog);
    return dialog;
}

Ref<Popup2Dialog> BuildFilm(Node parent)
{
    const auto dialog = Kit::Overlay<Popup2Dialog>(parent, false);
    // The black panel also takes the taps, so they don't reach what lies behind the film. Unlike
    // the tap-through window, this one gets no Next button.
    Kit::Panel(dialog, Color::Black)->RaycastTarget = true;
    dialog->Picture = Kit::Picture(dialog);
    dialog->Caption = Kit::Text(dialog, {}, {"Serif", 29, Kit::Colors::Cream, true})
                          .Named("Caption")
                          .Size(920, 130)
                          .At(Anchor::Bottom, {0, 24});
    return dialog;
}
}

// Only Timed leads to the film; any other kind falls through to the tap-through window.
Ref<PopupDesc> BuildPopup(Node parent, const PopupConfig& config)
{
    const auto root = Kit::Box(parent, config.Name);
    if (config.Kind == PopupKind::Timed)
    {
        const auto film = root.With<Popup2Desc>(config);
        film->Popup2Prefab = BuildFilm;
        return film;
    }
    const auto simple = root.With<PopupSimpleDesc>(config);
    simple->PopupSimplePrefab = BuildTapThrough;
    return simple;
}
}
