/*
 * Sets up one world and its camera for a search and turns the world's pick and miss events into
 * finds and misses. Show prepares the scene, PrePlay makes room for the panel on wide screens, and
 * Play opens the input and subscribes. A single pick goes through the scene's item list, which may
 * name a next item for the slot. In a pairs game _FirstItem holds the chosen half until a second
 * pick or a miss decides. Both kinds of find end in RightAction.
 */
#include "Scripts/Play/Modes/GameHogDialog.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/Hud/UIItemControl.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Picture/HogScene.h"
#include "Scripts/Play/Picture/HogWorld.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"

namespace Lanternfold
{
namespace
{
float IconAngle(HogIconsType type)
{
    // The other types count quarter turns: a type of value 2 gives 180 degrees.
    return type == HogIconsType::RandomRotation ? Random::Range(0.0f, 360.0f) : 90.0f * float(type);
}
}

void GameHogDialog::Show()
{
    GameDialog::Show();
    SetGameCommonLayout(Layout);
    const Ref<HogScene> scene = HogScene::Instance;
    LocationAPI::Instance->CameraWorld2->Owner()->SetActive(false);
    scene->World2->Owner()->SetActive(false);
    scene->World->CameraWorld = LocationAPI::Instance->CameraWorld;
    scene->World->PairsMode = Game().TypeConfig.GameType == LocationGameType::Pairs;
    Layout->Controller->Initialize(Game().TypeConfig.Flashlight, scene->World, false);

    scene->Generate();
    SetTotal(scene->TotalItems());
    Layout->Setup(Game().TypeConfig.GameType);
    if (!scene->World->PairsMode)
        FillList();
    // The picture starts over the whole wide screen; PrePlay then narrows it.
    if (Globals::WideScreen)
        scene->World->CameraWorld->OrthographicSize = FullScreenSize();
}

void GameHogDialog::FillList()
{
    const auto& items = HogScene::Instance->UIItems();
    // With more items than slots none is filled, as the log call returns.
    if (items.size() > Layout->Items.size())
        return Log::Error("Too many items");

    for (std::size_t index = 0; index < Layout->Items.size(); ++index)
    {
        const Ref<UIItemControl> slot = Layout->Items[index];
        // With 3 items and 5 slots, slots 3 and 4 are hidden and skipped.
        slot->Owner()->SetActive(index < items.size());
        if (index >= items.size())
            continue;
        if (slot->Icon)
            slot->Icon->Owner()->Angle = IconAngle(Game().BaseConfig.IconsType);
        slot->SetShuffle(Game().TypeConfig.GameType == LocationGameType::WordsShuffle, Game().BaseConfig.ShuffleCount);
        slot->Set(items[index]->ID, items[index]->PairID, true);
        slot->AnimEndedEvent = {this, &GameHogDialog::HighlightItems};
    }
}

void GameHogDialog::PrePlay()
{
    GameDialog::PrePlay();
    // The viewport takes the controller's share of the canvas: 1500 of 2000 units gives 0.75. The
    // slide lasts as long as the layout's own clip, so both end together.
    if (Globals::WideScreen)
        SlideCamera(Layout->Controller->Owner()->Size().x / Screen::CanvasSize().x,
                    Layout->Controller->OrthographicSizeMax(), Layout->Anim->LengthForward());
}

void GameHogDialog::Play()
{
    GameDialog::Play();
    Layout->Controller->SetInputEnabled(!IsPaused());
    Subscribe();

    constexpr int LastPlayStep = 8;
    int& tutorial = Profile::Data().Tutorial;
    // A reference, so the profile itself is raised to at least 1. A stored 1 shows step 2, a
    // stored 7 shows step 8, and from 8 on nothing is shown.
    tutorial = std::max(tutorial, 1);
    if (tutorial < LastPlayStep && TutorialDialog::Instance)
        TutorialDialog::Instance->Show(tutorial + 1);
}

// Once for the whole play: whenever finds must not count, the controller takes no taps.
void GameHogDialog::Subscribe()
{
    const Ref<HogWorld> world = HogScene::Instance->World;
    world->ItemPickedEvent.Add(this, &GameHogDialog::ItemPickedHandler);
    world->PairPickedEvent.Add(this, &GameHogDialog::PairPickedHandler);
    world->MissedEvent.Add(this, &GameHogDialog::MissedHandler);
    Layout->Controller->UpdateCameraEvent.Add(this, [this](Vec2, float) { HighlightItems(); });
}

void GameHogDialog::Pause(bool value)
{
    GameDialog::Pause(value);
    Layout->Controller->SetInputEnabled(!value);
}

void GameHogDialog::Loose()
{
    GameDialog::Loose();
    Layout->Controller->SetInputEnabled(false);
}

void GameHogDialog::ContinueGame()
{
    GameDialog::ContinueGame();
    Layout->Controller->SetInputEnabled(true);
}

void GameHogDialog::HighlightItems()
{
    if (!DataBase::MetagameConfig().HighlightItems)
        return;
    for (const Ref<UIItemControl>& slot : Layout->Items)
        if (!slot->ID.empty())
            slot->SetVisibility(HogScene::Instance->World->IsVisibleObject(slot->ID));
}

void GameHogDialog::ItemPickedHandler(Ref<HogGroup> group, Vec2 pos)
{
    const auto& items = HogScene::Instance->UIItems();
    // Entries can be null. The place is looked up before the collecting, while the list still
    // stands as it was at the pick.
    const auto slot = std::ranges::find_if(items, [&](const auto& item) { return item && item->ID == group->Name(); }) -
                      items.begin();
    // Without a next item the slot receives the IDs of a default pair.
    const ItemWorldPair next = HogScene::Instance->CollectUIItem(group->Name()).value_or(ItemWorldPair());
    if (IsIndexOf(Layout->Items, int(slot)))
        Layout->Items[slot]->Add(next.ID, next.PairID);
    RightAction(pos);
}

void GameHogDialog::PairPickedHandler(Ref<HogGroup> group, Vec2 pos)
{
    if (!_FirstItem)
    {
        _FirstItem = group;
        group->HighlightItem();
        // The chosen half must not be picked again: its group ID would match its own and score as
        // a pair.
        group->EnableCollision = false;
        return;
    }
    // A wrong second half is a miss, which also gives up the first.
    if (group->GroupID() != _FirstItem->GroupID())
        return MissedHandler(pos);

    HogScene::Instance->CollectUIPair(group->GroupID());
    _FirstItem->ClearHighlight();
    // The list is built before the loop runs, so it holds both halves while _FirstItem is already
    // empty for the next choice.
    for (const Ref<HogGroup>& half : {std::exchange(_FirstItem, nullptr), group})
    {
        HogScene::Instance->World->SpawnTakeEffect(half->Position());
        half->PlayPickAnimation();
    }
    RightAction(pos);
}

void GameHogDialog::MissedHandler(Vec2 pos)
{
    Miss(pos, true);
    // Any miss drops the chosen half and makes it tappable again. In a list game there is none, so
    // only the miss counts.
    if (const Ref<HogGroup> chosen = std::exchange(_FirstItem, nullptr))
    {
        chosen->EnableCollision = true;
        chosen->ClearHighlight();
    }
}

void GameHogDialog::RightAction(Vec2 pos)
{
    Take(pos);
    Layout->Progress->SetTargetValue(float(Progress()));
    Profile::AchievementsData().Give(AchievementType::FindItem, 1);
}

void GameHogDialog::UseHint()
{
    GameDialog::UseHint();
    const Ref<HogWorld> world = HogScene::Instance->World;
    // With one half chosen the hint must show its partner; otherwise, or if the pair is not found,
    // the scene picks what to show.
    const HogGroupPair* pair = _FirstItem ? FindByID(world->PairDictionary, _FirstItem->GroupID()) : nullptr;
    const Vec2 point = pair ? world->SpawnHintEffect((pair->Group1 == _FirstItem ? pair->Group2 : pair->Group1)->Name())
                            : HogScene::Instance->UseHint();
    // Zero means no place was found, so camera and flashlight stay.
    if (point == Vec2(0))
        return;
    Layout->Controller->ZoomOut(point);
    Layout->Controller->MoveFlashlight(point);
}

void GameHogDialog::HintItem(std::string_view itemID)
{
    // Calls the base directly, since this class's own UseHint would choose an item itself and move
    // the camera.
    GameDialog::UseHint();
    HogScene::Instance->HintItem(itemID);
}

Routine GameHogDialog::WinSequence()
{
    Layout->Controller->SetInputEnabled(false);
    co_await Seconds(1);
    if (Globals::WideScreen)
    {
        const float seconds = Layout->Anim->LengthBackward();
        // A viewport width of 1 is the whole screen; this undoes the slide of PrePlay while the
        // camera returns to the middle.
        SlideCamera(1, FullScreenSize(), seconds);
        Tween::LocalPosition(LocationAPI::Instance->CameraWorld->Owner(), Vec2(0),
                             {.Seconds = seconds, .Shape = Ease::InOutSine});
        // A tween takes its first step in the frame after it starts, a clip in its own: the picture widens as the
        // panel goes only when it starts a frame ahead.
        co_await NextFrame();
    }
    Layout->Anim->PlayBackward();
    co_await Seconds(1);
}

// The camera size at which the picture fills a wide screen that has no side panel.
float GameHogDialog::FullScreenSize() const
{
    // For example, a maximum of 6 with a wide ratio of 1.5 on a screen of aspect 2 gives 4.5.
    return Layout->Controller->OrthographicSizeMax() * Globals::WideAspectRatio / Globals::ScreenAspect;
}

void GameHogDialog::SlideCamera(float viewportWidth, float size, float seconds)
{
    const Ref<Camera> camera = LocationAPI::Instance->CameraWorld;
    // Width and size travel in one Vec2 so that they stay in step, starting from whatever the
    // camera has now. The camera is captured by value because the tween outlives this call.
    Tween::Value(Owner(), Vec2(camera->Viewport.Width(), camera->OrthographicSize), Vec2(viewportWidth, size),
                 {.Seconds = seconds, .Shape = Ease::InOutSine}, [camera](Vec2 value) {
                     camera->Viewport.Max.x = value.x;
                     camera->OrthographicSize = value.y;
                 });
}
}
