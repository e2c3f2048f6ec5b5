/*
 * Adds the track as a sibling of the list, not as its child, so that it can stand outside the
 * list's rectangle, then links bar, view and handle.
 */
#include "Scenes/Kit/ScrollTrack.h"

#include "Engine/UI/ScrollBar.h"

namespace Lanternfold::Kit
{
Piece<ScrollView> WithScrollBar(Piece<ScrollView> list)
{
    constexpr float Width = 12;
    const Node parent = list.Owner()->Parent();
    const Rect area = list.Owner()->LocalRect();
    const auto track = Panel(parent, Skin::Rounded)
                           .Named("ScrollBar")
                           .Tint(Colors::Shade.WithAlpha(0.5f))
                           .Size(Width, area.Height() - 2 * Width)
                           .At(Anchor::Center);
    // Has to follow At(), which sets a position of its own. The track's centre lies 9 beyond the
    // edge and half its width is 6, which leaves a gap of 3.
    track.Owner()->SetLocalPosition(list.Owner()->LocalPosition() + area.At(Anchor::Right) + Vec2(Width * 0.75f, 0));
    const auto bar = track.With<ScrollBar>();
    bar->View = list;
    bar->Handle = Panel(track, Skin::Rounded).Tint(Colors::Amber).Fill();
    return list;
}
}
