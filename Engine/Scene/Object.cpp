/*
 * Keeps the tree of objects and works out where each rectangle lies. Parents own their children
 * through unique pointers, and changes of order, activity or layout values are reported to
 * Lifecycle, which acts on them at once or later in the frame. Sizes and transforms are not stored
 * but computed on demand by climbing the parents, so they follow any change above.
 */
#include "Engine/Scene/Object.h"

#include "Engine/Core/Error.h"
#include "Engine/Scene/Lifecycle.h"

namespace Lanternfold
{
namespace
{
void SetLayoutValue(Vec2& field, Vec2 value)
{
    // Setting an equal value again asks for no layout pass.
    if (field != value)
        Lifecycle::LayoutChanged();
    field = value;
}
}

Object::Object(std::string name) : Name(std::move(name)) {}

Object::~Object() = default;

Node Object::AddChild(std::string name)
{
    Object& child = *_Children.emplace_back(std::make_unique<Object>(std::move(name)));
    child._Parent = this;
    // A new child is switched on itself, so its activity is simply its parent's.
    child._Active = _Active;
    Lifecycle::ObjectAdded(child);
    return &child;
}

std::vector<Node> Object::Children() const
{
    std::vector<Node> children;
    for (const auto& child : _Children)
        children.emplace_back(child.get());
    return children;
}

Node Object::Child(int index) const
{
    return index >= 0 && index < ChildCount() ? _Children[index].get() : nullptr;
}

Node Object::Find(std::string_view name) const
{
    // Direct children come first, then each subtree in turn, so a near match wins over a deep one
    // in an earlier sibling.
    for (const auto& child : _Children)
        if (child->Name == name)
            return child.get();
    for (const auto& child : _Children)
        if (const Node found = child->Find(name))
            return found;
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (_Parent && _Parent->IsWithin(ancestor));
}

std::string Object::Path() const
{
    // The topmost object is left out: Canvas in Lobby under the root gives "Lobby/Canvas". The
    // root itself gives its own name.
    return _Parent && _Parent->_Parent ? _Parent->Path() + "/" + Name : Name;
}

void Object::Walk(const std::function<void(const Object&)>& visit) const
{
    visit(*this);
    for (const auto& child : _Children)
        child->Walk(visit);
}

// Needs a parent. The caller becomes the owner and must place the object or let it die; its
// activity is not touched here.
std::unique_ptr<Object> Object::Detach()
{
    auto& siblings = _Parent->_Children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    _Parent = nullptr;
    Lifecycle::OrderChanged();
    return self;
}

void Object::SetParent(Node parent, bool keepWorldPosition)
{
    // A root has no owner to take it from, and an object moved below itself would end up in a loop
    // of owners.
    if (!_Parent || parent->IsWithin(*this))
        throw EngineError("Cannot move " + Path() + " below " + parent->Path());
    const Transform before = WorldTransform();
    const Vec2 size = Size();
    parent->_Children.push_back(Detach());
    _Parent = parent.Get();
    if (keepWorldPosition)
    {
        SetSize(size);
        SetWorldPosition(before.Origin);
        // A flattened transform has no usable length or direction, so scale and angle then stay as
        // they are. Otherwise a move from a parent of scale 1 into one of scale 2 gives lengths 1
        // and 2, and Scale is halved.
        if (const Transform after = WorldTransform(); after.Determinant() != 0 && before.Determinant() != 0)
        {
            Scale *= Vec2(glm::length(before.X) / glm::length(after.X), glm::length(before.Y) / glm::length(after.Y));
            Angle += SignedAngle(after.Y, before.Y);
        }
    }
    // Comes last, so the enable or disable steps see the object in its final place.
    Lifecycle::RefreshActivity(*this);
}

int Object::SiblingIndex() const
{
    if (!_Parent)
        return 0;
    const auto& siblings = _Parent->_Children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index)
{
    Object* parent = _Parent;
    if (!parent)
        return;
    // Detach clears _Parent, which is why it was saved. The index counts among the remaining
    // siblings: in A, B, C, moving A to 2 inserts it after B and C.
    std::unique_ptr<Object> self = Detach();
    _Parent = parent;
    parent->_Children.insert(parent->_Children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Object::BringToFront()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Object::SetActive(bool active)
{
    if (std::exchange(_ActiveSelf, active) != active)
        Lifecycle::RefreshActivity(*this);
}

void Object::Destroy()
{
    Lifecycle::DestroyLater(*this);
}

void Object::DestroyNow()
{
    Lifecycle::DestroyNow(*this);
}

void Object::DestroyChildrenNow()
{
    // Walks a copy, as each destruction removes a child from the list, and a destruction step may
    // take a sibling along.
    for (const Node& child : Children())
        if (child)
            child->DestroyNow();
}

void Object::Attach(std::unique_ptr<Component> component)
{
    // Stored in the list before it is reported, because its creation step may run at once and look
    // it up.
    Lifecycle::ComponentAdded(*this, *_Components.emplace_back(std::move(component)));
}

Node Object::Place(Vec2 anchor, Vec2 position, Vec2 size)
{
    return SetAnchors(anchor, anchor)->SetPivot(anchor)->SetPosition(position)->SetSizeDelta(size);
}

Node Object::Stretch(Vec2 anchorMin, Vec2 anchorMax, Insets margins)
{
    // Offsets count rightwards and upwards from the anchors, so the right and top margins turn
    // negative.
    return SetAnchors(anchorMin, anchorMax)->SetOffsets({margins.Left, margins.Bottom}, {-margins.Right, -margins.Top});
}

Node Object::Dock(Vec2 edge, float thickness, Insets margins)
{
    // The axis of the thickness: 1 (vertical) for top and bottom, 0 for left and right. Docking to
    // the top with thickness 40 and a top margin of 10 puts both vertical anchors at 1 and gives
    // offsets from -50 to -10.
    const int across = edge.x == 0.5f ? 1 : 0;
    Vec2 anchorMin(0), anchorMax(1);
    anchorMin[across] = anchorMax[across] = edge[across];
    Vec2 min(margins.Left, margins.Bottom), max(-margins.Right, -margins.Top);
    if (edge[across] == 0)
        max[across] = min[across] + thickness;
    else
        min[across] = max[across] - thickness;
    return SetAnchors(anchorMin, anchorMax)->SetPivot(edge)->SetOffsets(min, max);
}

Node Object::SetAnchors(Vec2 min, Vec2 max)
{
    SetLayoutValue(_AnchorMin, min);
    SetLayoutValue(_AnchorMax, max);
    return this;
}

Node Object::SetPivot(Vec2 pivot)
{
    SetLayoutValue(_Pivot, pivot);
    return this;
}

Node Object::SetPosition(Vec2 position)
{
    // Moving alone asks for no layout pass.
    Position = position;
    return this;
}

Node Object::SetSize(Vec2 size)
{
    // Takes off what the anchors already span: for a width of 300 in a parent 800 wide, anchors 0
    // and 1 give a delta of -500. A later change of the parent's size changes this size too.
    return SetSizeDelta(size - ParentRect().Size() * (_AnchorMax - _AnchorMin));
}

Node Object::SetWidth(float width)
{
    return SetSizeDelta({width - ParentRect().Width() * (_AnchorMax.x - _AnchorMin.x), _SizeDelta.y});
}

Node Object::SetHeight(float height)
{
    return SetSizeDelta({_SizeDelta.x, height - ParentRect().Height() * (_AnchorMax.y - _AnchorMin.y)});
}

Node Object::SetSizeDelta(Vec2 sizeDelta)
{
    SetLayoutValue(_SizeDelta, sizeDelta);
    return this;
}

Node Object::SetOffsets(Vec2 min, Vec2 max)
{
    // Uses the present pivot, so set that first. Offsets 10 and -30 with pivot 0.5 give a delta of
    // -40 and a position of -10.
    return SetSizeDelta(max - min)->SetPosition(min + (max - min) * _Pivot);
}

Rect Object::ParentRect() const
{
    return _Parent ? _Parent->LocalRect() : Rect();
}

Vec2 Object::AnchorPoint(const Rect& parent) const
{
    return parent.At(_AnchorMin + (_AnchorMax - _AnchorMin) * _Pivot);
}

Vec2 Object::Size() const
{
    // With both anchors on one point the parent's size does not matter, which ends the climb
    // early.
    return _AnchorMin == _AnchorMax ? _SizeDelta : ParentRect().Size() * (_AnchorMax - _AnchorMin) + _SizeDelta;
}

Rect Object::LocalRect() const
{
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    return {-size * _Pivot, size * (1.0f - _Pivot)};
}

Rect Object::LocalRect(const Rect& parent) const
{
    const Vec2 size = parent.Size() * (_AnchorMax - _AnchorMin) + _SizeDelta;
    return {-size * _Pivot, size * (1.0f - _Pivot)};
}

Vec2 Object::LocalPosition() const
{
    return AnchorPoint(ParentRect()) + Position;
}

Transform Object::LocalTransform(const Rect& parent) const
{
    // The turn shows as a narrower width: 60 degrees halve it, 180 mirror it.
    const float facing = Turn == 0 ? 1 : std::cos(Turn * DegreesToRadians);
    return Transform::Of(AnchorPoint(parent) + Position + Offset, Angle, {Scale.x * facing, Scale.y});
}

Transform Object::WorldTransform() const
{
    const Transform local = LocalTransform(ParentRect());
    return _Parent ? _Parent->WorldTransform() * local : local;
}

void Object::SetWorldPosition(Vec2 position)
{
    // LocalTransform adds Offset on top of the position, so it is taken off here.
    SetLocalPosition((_Parent ? _Parent->WorldToLocal(position) : position) - Offset);
}
}
