/*
 * Runs two controllers, each over its own world and half of the screen, and counts the finds of
 * both into one total. Show wires the sides and links the controllers before the scene generates
 * its items, then takes the total from it. Play, pausing, losing and continuing switch the input
 * of both sides together.
 */
#include "Scripts/Play/Modes/GameDifferencesDialog.h"

#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/Picture/HogScene.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void GameDifferencesDialog::Show()
{
    GameDialog::Show();
    SetGameCommonLayout(Layout);
    SetupSide(Controller, HogScene::Instance->World, 0);
    SetupSide(Controller2, HogScene::Instance->World2, 0.5f);
    Controller->Sync(Controller2);
    Controller2->Sync(Controller);
    HogScene::Instance->Generate();
    SetTotal(HogScene::Instance->TotalItems());
    for (const Ref<WorldController>& side : {Controller, Controller2})
        side->UpdateCameraEvent.Add(this, [this](Vec2, float) { ShowWhereMoreLies(); });
    // The event comes with camera updates, so the arrows need this first setting.
    ShowWhereMoreLies();
}

void GameDifferencesDialog::ShowWhereMoreLies()
{
    // Both views move as one, so either tells.
    constexpr float Least = 1;
    const Insets room = Controller->RoomToPan();
    for (const Node& arrow : MoreToTheLeft)
        arrow->SetActive(room.Left > Least);
    for (const Node& arrow : MoreToTheRight)
        arrow->SetActive(room.Right > Least);
}

void GameDifferencesDialog::SetupSide(Ref<WorldController> controller, Ref<HogWorld> world, float left)
{
    controller->CameraWorld->Owner()->SetActive(true);
    // With left at 0 or 0.5 the viewports span 0 to 0.5 and 0.5 to 1 of the width.
    controller->CameraWorld->Viewport = {{left, 0}, {left + 0.5f, 1}};
    controller->Initialize(Game().TypeConfig.Flashlight, world, true);
    world->CameraWorld = controller->CameraWorld;
    world->ItemPickedEvent.Add(this, &GameDifferencesDialog::ItemPickedHandler);
    world->MissedEvent.Add(this, [this](Vec2 pos) { Miss(pos, true); });
}

void GameDifferencesDialog::SetInputEnabled(bool enabled)
{
    Controller->SetInputEnabled(enabled);
    Controller2->SetInputEnabled(enabled);
}

void GameDifferencesDialog::Play()
{
    GameDialog::Play();
    // Play can begin while the game is paused; input then stays off until Pause(false).
    SetInputEnabled(!IsPaused());
}

void GameDifferencesDialog::Pause(bool value)
{
    GameDialog::Pause(value);
    SetInputEnabled(!value);
}

void GameDifferencesDialog::Loose()
{
    GameDialog::Loose();
    SetInputEnabled(false);
}

void GameDifferencesDialog::ContinueGame()
{
    GameDialog::ContinueGame();
    SetInputEnabled(true);
}

void GameDifferencesDialog::ItemPickedHandler(Ref<HogGroup> group, Vec2 pos)
{
    HogScene::Instance->CollectUIItem(group->Name());
    Take(pos);
    Profile::AchievementsData().Give(AchievementType::FindItem, 1);
}

void GameDifferencesDialog::UseHint()
{
    GameDialog::UseHint();
    // A zero point means there is no place to show. One controller is told, as the two are synced.
    if (const Vec2 point = HogScene::Instance->UseHint(); point != Vec2(0))
        Controller->ZoomOut(point);
}

Routine GameDifferencesDialog::WinSequence()
{
    // Off first, so that no tap scores or misses while the layout leaves.
    SetInputEnabled(false);
    Layout->Anim->PlayBackward();
    co_await Seconds(UIOptions::HogWaitTimeTillEnd);
}
}
