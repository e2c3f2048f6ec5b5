/*
 * Indexes the groups of one picture, finds the one under a point and reports picks. A tap runs
 * from PickItemByPosition through GetHogGroup to the groups' Check, and ends in an event: missed,
 * pair picked or item picked. Groups has to be filled before OnCreated, which builds the id lookup
 * and the pairs from it. An unknown id gives null from GetItem, and the methods here that use its
 * result need a known one.
 */
#include "Scripts/Play/Picture/HogWorld.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Play/LocationAPI.h"

namespace Lanternfold
{
void HogWorld::OnCreated()
{
    for (const Ref<HogGroup>& group : Groups)
    {
        if (!group->IsItem())
            continue;
        // Of two items with the same name, the later one keeps the id.
        _Items[group->Name()] = group;
        if (Pairs)
            AddToPair(group);
    }
}

void HogWorld::AddToPair(Ref<HogGroup> group)
{
    if (group->GroupID().empty())
        return Log::Error("Group ID is null <{0}>", group->Name());
    // The first item with a group id makes the pair and the second completes it. A third is logged
    // and takes the second's place.
    HogGroupPair* pair = FindByID(PairDictionary, group->GroupID());
    if (!pair)
        return PairDictionary.push_back({group->GroupID(), group, nullptr});
    if (pair->Group2)
        Log::Error("Group2 is not null <{0}>", pair->Group2->Name());
    pair->Group2 = group;
}

Ref<HogGroup> HogWorld::GetItem(std::string_view id) const
{
    const auto found = _Items.find(id);
    return found == _Items.end() ? nullptr : found->second;
}

Ref<HogGroup> HogWorld::GetHogGroup(Vec2 screenPos) const
{
    const Vec2 position = CameraWorld->ScreenToWorld(screenPos);
    // Searched from the end, so where items overlap the one later in Groups takes the tap.
    const auto hit = std::find_if(Groups.rbegin(), Groups.rend(),
                                  [&](const Ref<HogGroup>& group) { return group->Check(position); });
    return hit == Groups.rend() ? nullptr : *hit;
}

std::string HogWorld::GetItem(Vec2 screenPos) const
{
    const Ref<HogGroup> group = GetHogGroup(screenPos);
    return group ? group->Name() : "";
}

Ref<HogGroup> HogWorld::PickItemByPosition(Vec2 screenPos)
{
    const Ref<HogGroup> group = GetHogGroup(screenPos);
    const Vec2 canvasPos = LocationAPI::ScreenToCanvas(screenPos);
    if (!group || !group->IsItem())
    {
        MissedEvent.Raise(canvasPos);
        return nullptr;
    }
    // In pairs mode the tap only reports the half, which is neither animated nor removed here.
    if (PairsMode)
        PairPickedEvent.Raise(group, canvasPos);
    else
        Pick(group, canvasPos);
    return group;
}

void HogWorld::PickItemByID(std::string_view id)
{
    Pick(GetItem(id), GetItemCanvasPosition(id));
}

void HogWorld::Pick(Ref<HogGroup> group, Vec2 canvasPos)
{
    SpawnTakeEffect(group->Position());
    // Done before the event, so that the item can no longer be hit when listeners hear of it.
    group->PlayPickAnimation();
    ItemPickedEvent.Raise(group, canvasPos);
}

Vec2 HogWorld::GetItemCanvasPosition(std::string_view id) const
{
    return LocationAPI::ScreenToCanvas(CameraWorld->WorldToScreen(GetItem(id)->Position()));
}

bool HogWorld::IsVisibleObject(std::string_view id) const
{
    // Tests the item's Position alone, so one with just an edge in view can count as out of view.
    return CameraWorld->PixelRect().Contains(CameraWorld->WorldToScreen(GetItem(id)->Position()));
}

Vec2 HogWorld::SpawnHintEffect(std::string_view id)
{
    const Vec2 position = GetItem(id)->Position();
    Instantiate(LocationAPI::Instance->HintEffect, Owner())->SetWorldPosition(position);
    return position;
}

void HogWorld::SpawnTakeEffect(Vec2 worldPos)
{
    const auto effect = Instantiate(LocationAPI::Instance->TakeEffect, Owner());
    effect->Owner()->SetWorldPosition(worldPos);
    effect->Play();
}
}
