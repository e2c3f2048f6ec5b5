/*
 * Moves a content object inside a view. Drags, the wheel and page changes set a position, a
 * velocity or a target page, and MoveTo applies positions, keeping locked axes still and raising
 * the event on a change. OnLateFrame does the rest: it measures the velocity during a drag, and
 * afterwards coasts and eases towards RestingPlace. The limits come from Range, which reads the
 * current rectangles, so methods that need an exact answer force the layout first.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/LayoutGroup.h"

namespace Lanternfold
{
namespace
{
// Per second.
constexpr float Friction = 2.5f;
constexpr float Springiness = 14;
// Canvas units, and canvas units a second.
constexpr float WheelStep = 90;
constexpr float SlowestCoast = 8;
constexpr float FlickSpeed = 250;
// The share of a pull beyond the end that the content follows.
constexpr float Give = 0.35f;

Vec2 Clamped(Vec2 point, const Rect& range)
{
    return glm::clamp(point, range.Min, range.Max);
}
}

void ScrollView::OnCreated()
{
    Owner()->Masks = true;
    EnsureRaycastTarget(Owner());
}

void ScrollView::OnDisabled()
{
    // A drag still recorded here would make OnBeginDrag and OnWheel ignore everything that
    // follows.
    _DragPointer.reset();
    Velocity = {0, 0};
}

Rect ScrollView::Range() const
{
    const Rect view = Owner()->LocalRect();
    const Rect local = Content->LocalRect();
    const Vec2 pivot = Content->LocalPosition();
    const Rect content{pivot + local.Min * Content->Scale, pivot + local.Max * Content->Scale};
    // Content that is smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - content.Size(), 0.0f);
    // The position at which the lower left corners meet. With a view 100 high and content 300 high
    // whose lower edge is 50 below the view's, Max is 50 above the present position and Min is 200
    // below Max.
    const Vec2 max = Content->Position + view.Min - content.Min + spare * Content->Pivot();
    return {max - glm::max(content.Size() - view.Size(), 0.0f), max};
}

void ScrollView::MoveTo(Vec2 position)
{
    position = glm::mix(Content->Position, position, glm::bvec2(Horizontal, Vertical));
    // The normalized position is worked out only for listeners, because it forces a layout.
    if (std::exchange(Content->Position, position) != position && ScrolledEvent.HasListeners())
        ScrolledEvent.Raise(NormalizedPosition());
}

Vec2 ScrollView::NormalizedPosition() const
{
    LayoutGroup::Force(Owner());
    const Rect range = Range();
    // An axis with no room to scroll reports the content's pivot, which avoids dividing by almost
    // nothing.
    Vec2 position = Content->Pivot();
    for (const int axis : {0, 1})
        if (range.Size()[axis] > 0.01f)
            position[axis] = (range.Max[axis] - Content->Position[axis]) / range.Size()[axis];
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    LayoutGroup::Force(Owner());
    Velocity = {0, 0};
    // The share is reversed because Range's Max shows the lower left corner, which is position 0.
    MoveTo(Range().At(1.0f - glm::clamp(position, 0.0f, 1.0f)));
}

void ScrollView::CenterOn(Node item)
{
    LayoutGroup::Force(Owner());
    Velocity = {0, 0};
    // Not through world space: a window that is opening may have no size there yet.
    Vec2 center = item->LocalRect().Center();
    // Carries the center up, parent by parent, into this object's coordinates. The item must be
    // below this object, or the walk would not end here.
    for (Node object = item; object != Owner(); object = object->Parent())
        center = object->LocalTransform(object->Parent()->LocalRect()).Point(center);
    MoveTo(Clamped(Content->Position + Owner()->LocalRect().Center() - center, Range()));
}

bool ScrollView::IsMoving() const
{
    return _DragPointer || Velocity != Vec2(0) || (RestingPlace() - Content->Position) * Axes() != Vec2(0);
}

void ScrollView::GoToPage(int page, bool animated)
{
    // Only the target changes here. An animated move is left to OnLateFrame, which eases towards
    // the new page.
    const int before = std::exchange(_Page, std::clamp(page, 0, std::max(PageCount - 1, 0)));
    Velocity = {0, 0};
    if (!animated)
    {
        LayoutGroup::Force(Owner());
        MoveTo(RestingPlace());
    }
    if (_Page != before)
        PageChangedEvent.Raise(_Page);
}

Vec2 ScrollView::RestingPlace() const
{
    const Rect range = Range();
    Vec2 place = Content->Position;
    // Page 0 lies at Max and the last page at Min: with three pages and a range of 600, page 1
    // rests 300 left of Max.
    if (PageCount > 0)
        place.x = Lerp(range.Max.x, range.Min.x, float(_Page) / float(std::max(PageCount - 1, 1)));
    place = Clamped(place, range);
    // Handing back the position itself for tiny differences lets the exact comparison in IsMoving
    // come out equal.
    return glm::distance(place, Content->Position) < 0.01f ? Content->Position : place;
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer)
{
    if (_DragPointer || !Content)
        return;
    _DragPointer = pointer.Id;
    // Measured from where the pointer was before this event's movement, so that movement counts as
    // part of the pull.
    _GrabOffset = Content->Position - Owner()->WorldToLocal(pointer.WorldPosition() - pointer.WorldDelta());
    _LastPosition = Content->Position;
}

void ScrollView::OnDrag(const PointerEvent& pointer)
{
    if (_DragPointer != pointer.Id)
        return;
    const Vec2 pulled = Owner()->WorldToLocal(pointer.WorldPosition()) + _GrabOffset;
    // A pull 100 beyond the end moves the content 35 beyond it, or not at all when it is not
    // elastic.
    MoveTo(Lerp(Clamped(pulled, Range()), pulled, Elastic ? Give : 0));
}

void ScrollView::OnEndDrag(const PointerEvent& pointer)
{
    if (_DragPointer != pointer.Id)
        return;
    _DragPointer.reset();
    if (PageCount > 0)
    {
        const auto nearest = int(std::lround(NormalizedPosition().x * float(PageCount - 1)));
        // Moving left leads to the next page. The flick counts only while the current page is
        // still the nearest, so a drag past halfway does not turn two pages.
        const int flick = std::abs(Velocity.x) < FlickSpeed ? 0 : Velocity.x < 0 ? 1 : -1;
        GoToPage(nearest == _Page ? _Page + flick : nearest);
    }
    else if (!Inertia)
        Velocity = {0, 0};
}

void ScrollView::OnWheel(float notches)
{
    if (!Content || _DragPointer)
        return;
    Velocity = {0, 0};
    if (PageCount > 0)
        GoToPage(_Page + (notches < 0 ? 1 : -1));
    else
        MoveTo(Clamped(Content->Position + (Vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * WheelStep, Range()));
}

void ScrollView::OnLateFrame()
{
    const float delta = Time::Delta();
    if (!Content || delta <= 0)
        return;
    if (_DragPointer)
    {
        const Vec2 moved = Content->Position - std::exchange(_LastPosition, Content->Position);
        // Blends in the newest speed, a third of it at 60 frames a second. Holding still before
        // letting go therefore wears the velocity down.
        Velocity = Lerp(Velocity, moved / delta, Clamp01(delta * 20));
        return;
    }
    if (Velocity != Vec2(0))
    {
        MoveTo(Content->Position + Velocity * delta);
        // With pages, anywhere off the current page counts as beyond, so the coast is braked ten
        // times harder there.
        const bool beyond = (RestingPlace() - Content->Position) * Axes() != Vec2(0);
        Velocity *= std::exp(-(beyond ? 10 * Friction : Friction) * delta);
        if (glm::length(Velocity) < SlowestCoast)
            Velocity = {0, 0};
    }
    const Vec2 rest = RestingPlace();
    const bool snaps = (!Elastic && PageCount == 0) || glm::length((rest - Content->Position) * Axes()) < 0.5f;
    // The exponential keeps the easing independent of the frame rate: after 0.05 seconds about
    // half the distance is left, however many frames that took.
    MoveTo(snaps ? rest : Lerp(rest, Content->Position, std::exp(-Springiness * delta)));
}
}
