// A named rectangle in the tree of a scene, with the components that give it looks and behaviour.
//
// The rectangle hangs in its parent's by two anchors (fractions of the parent, (0, 0) being its lower left corner).
// Position is the pivot's distance from the anchors, and the set size is what the rectangle measures beyond them: with
// both anchors on one point, simply its size. A new object is an empty rectangle in the middle of its parent.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Lanternfold
{
class Component;
class Object;

using Node = Ref<Object>;

// Places on a rectangle, for anchors, pivots and alignment.
namespace Anchor
{
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}

class Object : public Referable
{
public:
    // What the main camera draws and the pointer can reach. Other layers are for other cameras.
    static constexpr int InterfaceLayer = 0;
    static constexpr int ParentsLayer = -1;

    std::string Name;
    Vec2 Position{0};
    // A further shift that layout groups leave alone; clips slide things with it.
    Vec2 Offset{0};
    Vec2 Scale{1};
    float Angle = 0;
    // Degrees about the vertical axis, as a card turns.
    float Turn = 0;
    // These four hold for everything below the object too.
    float Alpha = 1;
    int Layer = ParentsLayer;
    bool TakesInput = true;
    // Cuts drawing and taps to this rectangle.
    bool Masks = false;
    // For the layout group above: leave this object out, or give it a share of the room that is left over.
    bool IgnoresLayout = false;
    float Flex = 0;

    explicit Object(std::string name);
    Object(const Object&) = delete;
    ~Object();

    // The tree. Later children are drawn in front.
    Node AddChild(std::string name);
    Node Parent() const { return _Parent; }
    // A copy, so the tree may change while one walks it.
    std::vector<Node> Children() const;
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return _Children; }
    int ChildCount() const { return int(_Children.size()); }
    Node Child(int index) const;
    // The first object of that name anywhere below.
    Node Find(std::string_view name) const;
    bool IsWithin(const Object& ancestor) const;
    // "Lobby/Canvas/Settings/Close"
    std::string Path() const;
    void SetParent(Node parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    void SendToBack() { SetSiblingIndex(0); }

    void SetActive(bool active);
    bool IsActiveSelf() const { return _ActiveSelf; }
    // The object and all its ancestors are active.
    bool IsActive() const { return _Active; }

    // At the end of the frame.
    void Destroy();
    void DestroyNow();
    void DestroyChildrenNow();

    // While a scene or template is being built the component's creation step waits until all is wired; at any other
    // time it runs at once.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : _Components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAdd()
    {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    // On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetAbove() const
    {
        const Ref<T> found = Get<T>();
        return found || !_Parent ? found : _Parent->GetAbove<T>();
    }
    // On this object and everything below it, active or not, in drawing order.
    template <class T>
    std::vector<Ref<T>> GetAllBelow() const
    {
        std::vector<Ref<T>> all;
        Walk([&all](const Object& object) {
            for (const auto& component : object._Components)
                if (T* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
        });
        return all;
    }
    template <class T>
    Ref<T> GetBelow() const
    {
        const auto all = GetAllBelow<T>();
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _Components; }

    // Laying out. Each returns the object, so calls chain.
    // Anchors and pivot on one place of the parent: Place(Anchor::TopRight, {-16, -16}, {64, 64}).
    Node Place(Vec2 anchor, Vec2 position, Vec2 size);
    Node Place(Vec2 anchor, Vec2 position) { return Place(anchor, position, Size()); }
    // Fills the parent, or the part of it between two anchors, but for the margins.
    Node Stretch(Insets margins = {}) { return Stretch({0, 0}, {1, 1}, margins); }
    Node Stretch(Vec2 anchorMin, Vec2 anchorMax, Insets margins = {});
    // A strip along the edge Anchor::Top, Bottom, Left or Right.
    Node Dock(Vec2 edge, float thickness, Insets margins = {});
    Node SetAnchors(Vec2 min, Vec2 max);
    Node SetPivot(Vec2 pivot);
    Node SetPosition(Vec2 position);
    // The size that the rectangle shall have now, whatever its anchors.
    Node SetSize(Vec2 size);
    Node SetWidth(float width);
    Node SetHeight(float height);
    Node SetSizeDelta(Vec2 sizeDelta);
    // The corners' distances from the two anchors.
    Node SetOffsets(Vec2 min, Vec2 max);

    Vec2 AnchorMin() const { return _AnchorMin; }
    Vec2 AnchorMax() const { return _AnchorMax; }
    Vec2 Pivot() const { return _Pivot; }
    Vec2 SizeDelta() const { return _SizeDelta; }
    Vec2 Size() const;
    // Relative to the pivot.
    Rect LocalRect() const;
    // The pivot, relative to the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position) { Position += position - LocalPosition(); }
    Vec2 WorldPosition() const { return WorldTransform().Origin; }
    void SetWorldPosition(Vec2 position);
    Transform WorldTransform() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse().Point(point); }
    Vec2 LocalToWorld(Vec2 point) const { return WorldTransform().Point(point); }
    bool ContainsWorldPoint(Vec2 point) const { return LocalRect().Contains(WorldToLocal(point)); }

    // For walks down the tree, which know the parent's rectangle already.
    Rect LocalRect(const Rect& parent) const;
    Transform LocalTransform(const Rect& parent) const;

private:
    friend class Lifecycle;

    void Attach(std::unique_ptr<Component> component);
    void Walk(const std::function<void(const Object&)>& visit) const;
    std::unique_ptr<Object> Detach();
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;

    Object* _Parent = nullptr;
    std::vector<std::unique_ptr<Object>> _Children;
    std::vector<std::unique_ptr<Component>> _Components;
    Vec2 _AnchorMin{0.5f};
    Vec2 _AnchorMax{0.5f};
    Vec2 _Pivot{0.5f};
    Vec2 _SizeDelta{0};
    bool _ActiveSelf = true;
    bool _Active = true;
    bool _Dying = false;
};
}
