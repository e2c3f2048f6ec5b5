// One picture of a location: its groups in drawing order, and what a tap on it finds. The events carry canvas points.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Play/Picture/HogGroup.h"

namespace Lanternfold
{
class HogWorld : public Component
{
public:
    // The whole picture in one piece, for the mozaic.
    Sprite BackSprite;
    std::vector<Ref<HogGroup>> Groups;
    // Every item has a partner with the same group id.
    bool Pairs = false;

    Ref<Camera> CameraWorld;
    // A tap only reports the group, and the mode decides.
    bool PairsMode = false;
    Event<Ref<HogGroup>, Vec2> ItemPickedEvent;
    Event<Ref<HogGroup>, Vec2> PairPickedEvent;
    Event<Vec2> MissedEvent;
    // In the order of first occurrence.
    std::vector<HogGroupPair> PairDictionary;

    // Empty for an unknown id.
    Ref<HogGroup> GetItem(std::string_view id) const;
    bool HasItem(std::string_view id) const { return _Items.contains(id); }
    // The front-most listed item under a screen point, and its id; empty when there is none.
    Ref<HogGroup> GetHogGroup(Vec2 screenPos) const;
    std::string GetItem(Vec2 screenPos) const;

    Ref<HogGroup> PickItemByPosition(Vec2 screenPos);
    void PickItemByID(std::string_view id);
    Vec2 GetItemCanvasPosition(std::string_view id) const;
    bool IsVisibleObject(std::string_view id) const;
    void EnableCollision(std::string_view id) { GetItem(id)->EnableCollision = true; }
    void DisableCollision(std::string_view id) { GetItem(id)->EnableCollision = false; }

    // Gives the item's world position.
    Vec2 SpawnHintEffect(std::string_view id);
    void SpawnTakeEffect(Vec2 worldPos);

protected:
    void OnCreated() override;

private:
    void AddToPair(Ref<HogGroup> group);
    void Pick(Ref<HogGroup> group, Vec2 canvasPos);

    std::map<std::string, Ref<HogGroup>, std::less<>> _Items;
};
}
