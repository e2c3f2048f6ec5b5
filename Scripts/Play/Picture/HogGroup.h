// One thing in a location's picture: decoration, or an item that the player may be asked to find. Its object's name is
// the item's id.
#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Scripts/App/Containers/BitArray.h"
#include "Scripts/Play/Picture/PhotoshopHog.h"

namespace Lanternfold
{
class HogGroup : public Component
{
public:
    using LayerType = PhotoshopHog::LayerType;

    // Only the items on the list can be hit; a tap goes through all others.
    bool EnableCollision = false;
    // A point that is on this item and on no other.
    Vec2 TapPoint{0};

    void Init(PhotoshopHog::GroupType groupType, int difficulty, int variant, std::string groupID);
    void AddLayer(LayerType layerType, Node layer);
    // The mask has one bit for each world unit, from the bottom row up. A box needs none.
    void SetHitData(PhotoshopHog::CollisionType collisionType, BitArrayN hitData, int hitDataWidth,
                    const Rect& worldRect);

    const std::string& Name() const { return Owner()->Name; }
    bool IsItem() const { return _GroupType == PhotoshopHog::GroupType::Item; }
    int Difficulty() const { return _Difficulty; }
    int Variant() const { return _Variant; }
    // Shared by the two halves of a pair.
    const std::string& GroupID() const { return _ID; }
    Vec2 Position() const { return _Position; }
    const Sprite& Icon() const { return _Icon; }
    Node GetLayer(LayerType layerType) const { return _Layers.at(std::size_t(layerType)); }

    void Show();
    void Hide();
    bool Check(Vec2 position) const;
    void PlayPickAnimation();
    // Marks the chosen half of a pair.
    void HighlightItem();
    void ClearHighlight();

protected:
    void OnCreated() override;

private:
    Node _HighlightGO;
    PhotoshopHog::CollisionType _CollisionType = PhotoshopHog::CollisionType::None;
    Rect _WorldRect;
    BitArrayN _HitData;
    int _HitDataWidth = 0;
    std::array<Node, std::size_t(LayerType::Count)> _Layers;
    PhotoshopHog::GroupType _GroupType = PhotoshopHog::GroupType::Element;
    int _Difficulty = 0;
    int _Variant = 0;
    Vec2 _Position{0};
    Sprite _Icon;
    std::string _ID;
};

struct HogGroupPair
{
    std::string ID;
    Ref<HogGroup> Group1;
    Ref<HogGroup> Group2;
};
}
