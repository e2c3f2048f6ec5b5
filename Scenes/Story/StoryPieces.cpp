/*
 * Small parts shared by the story's windows: artwork by name, the backdrop, the button over the
 * whole screen, the hint to go on and the skip button. Those that build nodes add them to the
 * given parent and return the one the caller has to bind or place.
 */
#include "Scenes/Story/StoryPieces.h"

#include "Engine/Core/Strings.h"

namespace Lanternfold
{
Sprite StoryArt(std::string_view name, Insets border)
{
    return {Format("Art/StoryWindows/{0}", name), border};
}

Ref<UIBackImage> Scenery(Node parent, float light)
{
    // The flag sits on this panel and not on the picture, which has no art of its own yet.
    Kit::Panel(parent, Kit::Colors::Night).Named("Night")->RaycastTarget = true;
    // One value for all three channels darkens the art without shifting its hue: 0.36 leaves 36
    // percent of each.
    const auto picture = Kit::Picture(parent).Named("Scenery").Tint({light, light, light});
    const auto back = picture.With<UIBackImage>();
    back->Picture = picture;
    back->DoNotUseBackColor = true;
    Kit::Panel(parent, Kit::Decor::Vignette).Named("Vignette").Tint(Kit::Colors::Shade);
    return back;
}

Kit::Piece<Button> TapAnywhere(Node parent)
{
    return Kit::ButtonOf(Kit::Box(parent, "Next"));
}

Node NextHint(Node parent)
{
    const auto hint = Kit::Text(parent, StringName::NextPopup, Kit::Outlined)
                          .FontSize(20)
                          .Tint(Kit::Colors::Brass)
                          .Size(520, 32)
                          .At(Anchor::Bottom, {0, 6});
    Kit::Pulse(hint, 1.05f, 1.6f);
    return hint;
}

Kit::Piece<Button> SkipButton(Node parent)
{
    const auto button = Kit::TextButton(parent, StringName::Skip, Kit::Tone::Blue, Kit::Glyph("skip"))
                            .Size(250, 66)
                            .FontSize(21)
                            .At(Anchor::TopRight, {-16, -14});
    button.Caption()->Style.Uppercase = true;
    return button;
}
}
