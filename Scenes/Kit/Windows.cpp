/*
 * Builds the parts of a dialog's frame under a root that fills the screen, and returns them in a
 * WindowBody whose own Node is the area to fill. Wire, in the header, then hands Anim to the
 * dialog and connects Close.
 */
#include "Scenes/Kit/Windows.h"

#include "Engine/Render/Screen.h"

namespace Lanternfold::Kit
{
namespace
{
// How far the frame's picture reaches beyond the frame, for its shadow.
constexpr float ShadowReach = 20;
}

WindowBody WindowFrame(Node root, const WindowOptions& options)
{
    WindowBody body;
    if (options.Shade)
    {
        body.Back = Panel(root, Colors::Shade).Named("Shade");
        body.Back->RaycastTarget = true;
    }

    // A window too large for the screen is scaled down, with room for the ribbon and the close button.
    const Node holder = root->AddChild("Holder")->SetPosition(options.Position);
    // Room is worked out per axis and the smaller ratio wins, but never above 1. On a 1280 by 720
    // canvas a 640 by 900 window gets 630 / 900, so 0.7.
    const Vec2 room = (Screen::CanvasSize() - Vec2(44, 90)) / options.Size;
    holder->Scale = Vec2(std::min({1.0f, room.x, room.y}));

    body.Frame = holder->AddChild("Frame")->SetSize(options.Size);
    const auto cover =
        Panel(body.Frame, Art{options.Paper ? "window_paper" : "window", 72}).Named("Cover").Fill(-ShadowReach);
    cover->RaycastTarget = true;
    cover->RaycastMargin = -ShadowReach;
    // Assigns just the Node base of body, so Back and Frame, set above, are kept.
    static_cast<Node&>(body) = Box(body.Frame, "Body").Fill({36, options.Title ? 60.0f : 32.0f, 36, 32});

    if (options.Title)
    {
        // 72 per cent of the window, within limits: 640 wide gives about 461, 980 is cut to 640,
        // and 400 is raised to 310, its width less 90.
        const float width = std::clamp(options.Size.x * 0.72f, std::min(420.0f, options.Size.x - 90), 640.0f);
        body.Title = Ribbon(body.Frame, *options.Title, width).At(Anchor::Top, {0, 34}).Caption();
    }
    if (options.CloseButton)
        body.Close = RoundButton(body.Frame, Glyph("close"), Tone::Red, 72).At(Anchor::TopRight, {22, 22});

    Clip clip = Entrance(body.Frame, options.Motion);
    // The shade shares the frame's clip and takes its whole length, so both arrive together and
    // one Anim plays both.
    if (options.Shade)
        clip.Animate(body.Back, Property::Alpha, {{0, 0}, {clip.Length(), 1}});
    body.Anim = Animate(root, std::move(clip));
    return body;
}

WindowBody ScreenFrame(Node root, const ScreenOptions& options)
{
    WindowBody body;
    // An empty Backdrop sprite gives a plain dark panel instead.
    body.Back = options.Backdrop ? Backdrop(root, options.Backdrop) : Panel(root, Colors::Night);
    body.Back->RaycastTarget = true;

    body.Frame = Box(root, "Frame").Fill({0, options.UnderTopBar ? TopBarHeight : 0, 0, 0});
    const bool hasHeader = options.Title || options.CloseButton;
    static_cast<Node&>(body) = Box(body.Frame, "Body").Fill({20, hasHeader ? 100.0f : 20.0f, 20, 20});
    if (options.Title)
        body.Title = Ribbon(body.Frame, *options.Title, 620).At(Anchor::Top, {0, -10}).Caption();
    if (options.CloseButton)
        body.Close = RoundButton(body.Frame, Glyph("back"), Tone::Blue, 84).At(Anchor::TopLeft, {16, -10});
    body.Anim = Animate(root, Motion::Fade);
    return body;
}
}
