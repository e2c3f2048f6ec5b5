/*
 * Fits a handle to the state of a scroll view every late frame, and turns a drag on the track into
 * a vertical position of that view.
 */
#include "Engine/UI/ScrollBar.h"

#include "Engine/UI/Button.h"

namespace Lanternfold
{
void ScrollBar::OnCreated()
{
    EnsureRaycastTarget(Owner());
}

void ScrollBar::OnDrag(const PointerEvent& pointer)
{
    const Rect track = Owner()->LocalRect();
    const float handle = Handle->Size().y;
    // Half the handle is taken off so that its middle follows the pointer: on a track of 200 with
    // a handle of 50, a pointer 100 above the bottom gives 75 / 150 = 0.5.
    const float height = Owner()->WorldToLocal(pointer.WorldPosition()).y - track.Min.y - handle / 2;
    View->SetVerticalPosition(height / std::max(track.Height() - handle, 1.0f));
}

void ScrollBar::OnLateFrame()
{
    const Rect view = View->Owner()->LocalRect(), content = View->Content->LocalRect();
    const float shown = view.Height() / std::max(content.Height(), 1.0f);
    const float below =
        (view.Min.y - content.Min.y - View->Content->LocalPosition().y) / std::max(content.Height(), 1.0f);
    Owner()->Alpha = shown < 1 ? 1 : 0;
    Handle->SetAnchors({0, Clamp01(below)}, {1, Clamp01(below + shown)});
}
}
