/*
 * Runs the list during play: slots hold the items asked for now and are refilled from the pool as
 * items are found. Picking goes through HogWorld, which raises an event but does not touch the
 * list, so CollectUIItem or CollectUIPair has to be called to free the slot. Generate must have
 * filled the list first. UseHint walks the slots with an index kept between calls.
 */
#include "Scripts/Play/Picture/HogScene.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/App/Containers/Lookup.h"

namespace Lanternfold
{
void HogScene::OnCreated()
{
    if (IsDuplicate())
        Log::Error("HogScene already exits");
}

int HogScene::SlotOf(std::string ItemWorldPair::*key, std::string_view value) const
{
    for (int slot = 0; slot < CountOf(_UIItems); ++slot)
        if (_UIItems[slot] && *_UIItems[slot].*key == value)
            return slot;
    return -1;
}

std::vector<ItemWorldPair> HogScene::ListedItems() const
{
    std::vector<ItemWorldPair> listed;
    for (const auto& item : _UIItems)
        if (item)
            listed.push_back(*item);
    return listed;
}

ItemWorldPair HogScene::DrawFromPool()
{
    // An empty pool has no element to take, so callers check first. What is drawn leaves the pool
    // and cannot come up twice.
    const auto drawn = _Pool.begin() + Random::Range(0, CountOf(_Pool));
    ItemWorldPair item = std::move(*drawn);
    _Pool.erase(drawn);
    return item;
}

std::optional<ItemWorldPair> HogScene::CollectUIItem(std::string_view itemID)
{
    const int slot = SlotOf(&ItemWorldPair::ID, itemID);
    if (slot < 0)
    {
        Log::Error("Item not listed <{0}>", itemID);
        return std::nullopt;
    }
    auto& item = _UIItems[slot];
    // Only the slot's content changes, so the other items keep their indexes. An unlisted item and
    // an empty pool both give nullopt.
    item.reset();
    if (!_Pool.empty())
    {
        item = DrawFromPool();
        item->World->EnableCollision(item->ID);
    }
    return item;
}

void HogScene::CollectUIPair(std::string_view pairID)
{
    if (!_Pool.empty())
        Log::Error("not supported");
    const int slot = SlotOf(&ItemWorldPair::PairID, pairID);
    if (slot < 0)
        return Log::Error("Pair not found: <{0}>", pairID);
    _UIItems[slot].reset();
}

Vec2 HogScene::UseHint()
{
    // With no item listed, the search below would find no slot to stop at.
    if (ListedItems().empty())
    {
        Log::Error("No items to hint");
        return Vec2(0);
    }
    while (!_UIItems[_HintIndex])
        _HintIndex = (_HintIndex + 1) % CountOf(_UIItems);
    const ItemWorldPair& item = *_UIItems[_HintIndex];
    // Of three slots with the middle one empty, a call with the index at 1 marks slot 2 and wraps
    // the index to 0.
    _HintIndex = (_HintIndex + 1) % CountOf(_UIItems);

    const Vec2 point = item.World->SpawnHintEffect(item.ID);
    // For a pair both halves get an effect, and the point returned lies midway.
    return item.SecondID.empty() ? point : (point + item.World->SpawnHintEffect(item.SecondID)) * 0.5f;
}

void HogScene::HintItem(std::string_view itemID)
{
    const int slot = SlotOf(&ItemWorldPair::ID, itemID);
    if (slot < 0)
        return Log::Error("Can not hint item <{0}>", itemID);
    _HintIndex = slot;
    UseHint();
}

void HogScene::SetUIItemsCollision(bool enabled)
{
    for (const ItemWorldPair& item : ListedItems())
        for (const std::string& id : {item.ID, item.SecondID})
            if (!id.empty())
                item.World->GetItem(id)->EnableCollision = enabled;
}

Sprite HogScene::GetIcon(std::string_view id) const
{
    if (const Ref<HogGroup> group = World->GetItem(id))
        return group->Icon();
    Log::Error("Icon not found <{0}>", id);
    return {};
}

void HogScene::Win()
{
    // The list is read afresh on every turn, since collecting an item changes it. The count ends
    // the loop even if the picked item stays listed.
    for (int left = _TotalItems; left > 0 && !ListedItems().empty(); --left)
        ListedItems().front().Pick();
}

void HogScene::AutoPick()
{
    const auto listed = ListedItems();
    if (listed.empty())
        return Log::Error("No items to hint");
    listed[Random::Range(0, CountOf(listed))].Pick();
}

void HogScene::CollectItem(std::string_view itemID)
{
    if (!itemID.empty())
        World->PickItemByID(itemID);
}
}
