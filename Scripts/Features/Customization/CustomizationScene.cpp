/*
 * Turns the saved progress into visible room layers, and animates the change when a spot is fixed
 * or gets another object. A room at rest is drawn from SetupRoom through SetupGroup to IsSeen,
 * which switches layers on and off without any animation. A change goes through ShowLayer and
 * HideLayer instead, and ends in WaitForClips, which holds input while the clips run and then
 * calls back. The active room is read from the profile at each use, so it must be set there before
 * a change is played.
 */
#include "Scripts/Features/Customization/CustomizationScene.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/ParticleSystem.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
namespace
{
using LayerType = CustomizationContent::LayerType;

// Decides whether a layer belongs on screen at rest. The On types show a spot before it is fixed,
// the Off types and Default after. An ObjectID of 0 means that nothing is chosen yet, so Initial
// shows; with ObjectID 2, Shared and the Object layer with ID 2 show, and Initial does not.
bool IsSeen(const CustomizationContent::Layer& layer, const CustomizationGroupData& progress)
{
    switch (layer.LayerType)
    {
    case LayerType::CleanOn:
    case LayerType::RepairOn:
        return !progress.Fixed;
    case LayerType::CleanOff:
    case LayerType::RepairOff:
    case LayerType::Default:
        return progress.Fixed;
    case LayerType::Object:
        return layer.ID == progress.ObjectID;
    case LayerType::Shared:
        return progress.ObjectID != 0;
    case LayerType::Initial:
        return progress.ObjectID == 0;
    default:
        Log::Error("Bad layer <{0}>", layer.LayerType);
        return false;
    }
}
}

void CustomizationScene::OnCreated()
{
    if (IsDuplicate())
        Log::Error("CustomizationScene::Instance is not null");
    _Hold = Owner()->Add<InputHold>();
}

std::string CustomizationScene::GetFolder(CustomizationName name)
{
    return Format("Art/Customization/{0}/", name);
}

Sprite CustomizationScene::GetIcon(CustomizationName name, int id)
{
    return GetFolder(name) + Format("icons/{0}", id);
}

const CustomizationContent& CustomizationScene::ActiveContent() const
{
    return Contents.at(std::size_t(Profile::CustomizationData().Active));
}

void CustomizationScene::ShowPreview()
{
    std::ranges::for_each(Contents, SetupRoom);
}

void CustomizationScene::ShowFullscreen()
{
    // Rooms that this scene does not show have a null GO and are passed over. The active room must
    // be set up after the loop, which has just switched it off too.
    for (const CustomizationContent& content : Contents)
        if (content.GO)
            content.GO->SetActive(false);
    SetupRoom(ActiveContent());
}

void CustomizationScene::SetupRoom(const CustomizationContent& content)
{
    content.GO->SetActive(true);
    CustomizationLocationData& room = Profile::CustomizationData().GetLocation(content.Name);
    for (const CustomizationGroupData& group : room.Groups)
        SetupGroup(content, room, group.GroupID);
}

void CustomizationScene::SetupGroup(const CustomizationContent& content, CustomizationLocationData& locationData,
                                    int groupID)
{
    const CustomizationContent::Group* group = content.GetGroup(groupID);
    const CustomizationGroupData* progress = locationData.GetGroup(groupID);
    // A group that is missing from the content or from the progress keeps its layers as they are.
    if (group && progress)
        for (const Layer& layer : group->Layers)
            layer.GO->SetActive(IsSeen(layer, *progress));
}

// Plays the change but does not write Fixed. SetupRoom goes by that flag, so the flag must be
// stored elsewhere for the new look to last. The wait starts even if the group is not found, so
// the callback still runs.
void CustomizationScene::ShowHideCleanRepairGroup(int groupID, Action endAnimationCallback)
{
    if (const CustomizationContent::Group* group = ActiveContent().GetGroup(groupID))
    {
        const Layer* layer = group->GetCleanRepairLayer();
        if (layer && layer->IsDamage())
            HideLayer(layer, false);
        else
            ShowLayer(layer, false);
        ShowLayer(group->TryGetLayer(LayerType::Default), false);
        Celebrate(layer);
    }
    StartRoutine(WaitForClips(false, std::move(endAnimationCallback)));
}

void CustomizationScene::ShowObject(int groupID, int newObjectID, Action endAnimationCallback, bool fast)
{
    CustomizationGroupData* progress = Profile::CustomizationData().ActiveLocation().GetGroup(groupID);
    if (!progress)
        return;
    // The old ID is kept because its layer has to be hidden after the new choice is stored.
    const int oldObjectID = std::exchange(progress->ObjectID, newObjectID);
    if (const CustomizationContent::Group* group = ActiveContent().GetGroup(groupID))
    {
        // Both calls skip a layer that is already in the wanted state, so a spot that showed an
        // object before does not replay them.
        HideLayer(group->TryGetLayer(LayerType::Initial), fast);
        ShowLayer(group->TryGetLayer(LayerType::Shared), fast);
        if (oldObjectID != 0)
            HideLayer(group->GetLayer(oldObjectID), fast);
        const Layer* layer = group->GetLayer(newObjectID);
        ShowLayer(layer, fast);
        if (!fast)
            Celebrate(layer);
    }
    StartRoutine(WaitForClips(fast, std::move(endAnimationCallback)));
}

void CustomizationScene::ShowLayer(const Layer* layer, bool fast)
{
    if (!layer || layer->GO->IsActiveSelf())
        return;
    layer->GO->SetActive(true);
    PlayAnim(layer->GO, fast ? ShowFastClipName : ShowClipName);
}

void CustomizationScene::HideLayer(const Layer* layer, bool fast)
{
    if (!layer || !layer->GO->IsActiveSelf())
        return;
    // The object has to stay active while its clip plays, so it is switched off by a routine once
    // the clip's length has passed.
    PlayAnim(layer->GO, fast ? HideFastClipName : HideClipName);
    StartRoutine(DeactivateAfter(layer->GO, (fast ? HideFastObjectClip : HideObjectClip).Length));
}

void CustomizationScene::PlayAnim(Node object, const char* clipName)
{
    const Ref<Animation> player = object->GetOrAdd<Animation>();
    // The clips are made for an object the first time it moves, and reused afterwards. Changing a
    // LayerClip later does not affect objects that already have theirs.
    if (player->States().empty())
        for (const auto& [name, motion] : {std::pair{ShowClipName, &ShowObjectClip},
                                           {HideClipName, &HideObjectClip},
                                           {ShowFastClipName, &ShowFastObjectClip},
                                           {HideFastClipName, &HideFastObjectClip}})
        {
            Clip clip = motion->Make(object, motion->Length);
            clip.Name = name;
            player->AddClip(std::move(clip));
        }
    player->Play(clipName);
}

void CustomizationScene::Celebrate(const Layer* layer)
{
    if (!layer)
        return;
    // The layer's X and Y are relative to the room, so they are converted to world space before
    // the burst starts.
    Sparks->Owner()->SetWorldPosition(ActiveContent().GO->LocalToWorld({layer->X, layer->Y}));
    Sparks->Play();
}

Routine CustomizationScene::DeactivateAfter(Node object, float seconds)
{
    co_await Seconds(seconds);
    object->SetActive(false);
}

Routine CustomizationScene::WaitForClips(bool fast, Action then)
{
    _Hold->Take();
    // Showing and hiding run side by side, so the longer one counts: with 0.5 and 0.3 seconds the
    // wait is 0.5. Input is released before the callback, which may therefore take a hold of its
    // own.
    const float seconds = fast ? std::max(ShowFastObjectClip.Length, HideFastObjectClip.Length)
                               : std::max(ShowObjectClip.Length, HideObjectClip.Length);
    co_await Seconds(seconds);
    _Hold->Release();
    then();
}
}
