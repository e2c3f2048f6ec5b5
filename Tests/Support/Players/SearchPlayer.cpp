/*
 * Plays a picture, mosaic or card game one action at a time. Act first makes sure that a location
 * is there and the game is not blocked. Move then answers one of the known windows, or hands over
 * to the search, the swap or the card turn, according to the dialog in play. Nothing is remembered
 * between calls: each reads the dialogs and the scene anew, so after a false the caller can let
 * some time pass and try again. In a search, an item is judged by its screen point under its own
 * camera.
 */
#include "Tests/Support/Players/SearchPlayer.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Modes/GameCardsCard.h"
#include "Scripts/Play/Modes/GameCardsDialog.h"
#include "Scripts/Play/Modes/GameDifferencesDialog.h"
#include "Scripts/Play/Modes/GameHogDialog.h"
#include "Scripts/Play/Modes/GameMozaicCard.h"
#include "Scripts/Play/Modes/GameMozaicDialog.h"
#include "Scripts/Play/Picture/HogGroup.h"
#include "Scripts/Play/Picture/HogScene.h"
#include "Scripts/Play/Picture/HogWorld.h"
#include "Scripts/Play/Picture/WorldController.h"
#include "Scripts/Play/Windows/BlockDialog.h"
#include "Scripts/Play/Windows/ClueDialog.h"
#include "Scripts/Play/Windows/InventoryItemDialog.h"
#include "Scripts/Play/Windows/LooseDialog.h"
#include "Scripts/Play/Windows/PauseDialog.h"
#include "Scripts/Play/Windows/ReplayDialog.h"
#include "Scripts/Play/Windows/ResultDialog.h"
#include "Scripts/Play/Windows/StartDialog.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
namespace
{
// A null dialog counts as not up, so the Instance pointers can be passed in without a test of
// their own.
bool IsUp(Ref<Dialog> dialog)
{
    return dialog && dialog->IsVisible();
}

// Both halves of each pair, or only the partner of a chosen half.
std::vector<Ref<HogGroup>> WantedItems()
{
    std::vector<Ref<HogGroup>> wanted;
    // ControllerOf reads these instances without a test; the empty list keeps its callers from
    // reaching it when there is no picture play.
    if (!HogScene::Instance || !GameHogDialog::Instance)
        return wanted;
    const Ref<HogGroup> chosen = GameHogDialog::Instance->FirstItem();
    for (const auto& item : HogScene::Instance->UIItems())
        if (item && (!chosen || chosen->GroupID() == item->PairID))
            for (const std::string& id : {item->ID, item->SecondID})
                if (const Ref<HogGroup> group = item->World->GetItem(id); group && group->EnableCollision)
                    wanted.push_back(group);
    return wanted;
}

// With the differences dialog up there are two controllers. The world above the item's node
// decides: the scene's World goes with Controller, any other with Controller2.
Ref<WorldController> ControllerOf(Ref<HogGroup> item)
{
    if (!IsUp(GameDifferencesDialog::Instance))
        return GameHogDialog::Instance->Layout->Controller;
    const bool left = item->Owner()->GetAbove<HogWorld>() == HogScene::Instance->World;
    return left ? GameDifferencesDialog::Instance->Controller : GameDifferencesDialog::Instance->Controller2;
}

Vec2 ScreenPointOf(Ref<HogGroup> item)
{
    return ControllerOf(item)->CameraWorld->WorldToScreen(item->TapPoint);
}

// In its camera's view, and not behind the display.
bool IsInView(Ref<HogGroup> item)
{
    const Vec2 point = ScreenPointOf(item);
    const auto hits = Input::HitAll(point);
    // The rectangle is shrunk by a pixel, so a point on its very rim counts as out of view.
    return ControllerOf(item)->CameraWorld->PixelRect().Grown(-1).Contains(point) &&
           std::ranges::none_of(hits,
                                [](const Node& hit) { return hit->Name == "Cover" && hit->GetAbove<GameDialog>(); });
}

// A drag pulls the picture along; by flashlight a finger rests near the edge until the picture has scrolled.
void PanTowards(Harness& game, Ref<HogGroup> item)
{
    const Ref<WorldController> controller = ControllerOf(item);
    const Rect view = controller->CameraWorld->PixelRect();
    // Cut to 45% of the view's size each way, so that both ends of the drag stay inside the
    // picture. With a view 1000 pixels wide and an item 800 to the right of its centre, away.x is
    // 450 and the finger goes 450 to the left; later calls do the rest.
    const Vec2 away = glm::clamp(ScreenPointOf(item) - view.Center(), -view.Size() * 0.45f, view.Size() * 0.45f);
    if (!controller->FlashlightEnabled())
        return game.Drag(Harness::FromScreen(view.Center()), Harness::FromScreen(view.Center() - away));

    // One pixel from the side of the screen towards which the item lies. The finger is lifted
    // after one second even if the item has not come into view, and the next call tries again.
    const float edge = away.x < 0 ? 1 : Screen::Size().x - 1;
    game.Press(0, Harness::FromScreen(view.Center()));
    game.Move(0, Harness::FromScreen({edge, view.Center().y + away.y}));
    game.WaitUntil([&] { return IsInView(item); }, 1);
    game.Release(0);
}

bool Search(Harness& game)
{
    const auto wanted = WantedItems();
    if (wanted.empty())
        return false;
    const auto inView = std::ranges::find_if(wanted, IsInView);
    // An item in view is preferred, as it can be tapped at once; failing that, the first wanted
    // one is panned to.
    const Ref<HogGroup> item = inView == wanted.end() ? wanted.front() : *inView;
    const Node picture = ControllerOf(item)->Owner();
    // An item out of view has no point to touch, so the picture's centre, where the pan starts, is
    // tested instead. If another control lies on top there, it would take the touch, and the move
    // is put off.
    const Vec2 point = inView == wanted.end() ? Screen::FromCanvas(picture->WorldRect().Center()) : ScreenPointOf(item);
    if (Input::ControlAt(point) != picture)
        return false;

    // In the dark the first tap brings the light.
    if (inView == wanted.end())
        PanTowards(game, item);
    else
        game.Tap(Harness::FromScreen(point));
    return true;
}

bool SwapPieces(Harness& game)
{
    const auto& cards = GameMozaicDialog::Instance->Cards();
    const auto centerOf = [](Ref<GameMozaicCard> card) { return Harness::WindowPoint(card->Owner()->WorldPosition()); };
    // Pairs a movable card with the one that lies where it belongs: for a card whose Index() is 5,
    // the one whose CurrentIndex is 5. One drag is made per call.
    for (const auto& card : cards)
        for (const auto& atItsHome : cards)
            if (card->IsInteractable() && atItsHome->CurrentIndex == card->Index())
            {
                game.Drag(centerOf(card), centerOf(atItsHome));
                return true;
            }
    return false;
}

bool TurnCard(Harness& game)
{
    const auto dialog = GameCardsDialog::Instance;
    const Ref<GameCardsCard> first = dialog->FirstCard();
    const auto isTurning = [](Ref<GameCardsCard> card) {
        return card->Anim->AnimationState() != SimpleAnimationComponent::AnimState::None;
    };
    if (std::ranges::any_of(dialog->Cards(), isTurning))
        return false;
    // With no card open, the first interactable one will do. With one open, the Index must match,
    // so the partner is found by looking and not by trial.
    for (const auto& card : dialog->Cards())
        if (card->IsInteractable() && (!first || first->Index == card->Index))
            return game.Tap(card->Owner());
    return false;
}

bool TapIn(Harness& game, Ref<Dialog> window, std::string_view button)
{
    return IsUp(window) && game.Tap(window->Owner()->Find(button));
}

bool Move(Harness& game)
{
    if (TapIn(game, PauseDialog::Instance, "Resume") || TapIn(game, StartDialog::Instance, "Start") ||
        TapIn(game, ClueDialog::Instance, "OK") || TapIn(game, InventoryItemDialog::Instance, "OK") ||
        TapIn(game, LooseDialog::Instance, "Close") || TapIn(game, ReplayDialog::Instance, "Close"))
        return true;
    // A failed tap ends the move here, so the play behind the result window is left alone.
    if (const auto result = ResultDialog::Instance; IsUp(result))
        return game.Tap(result->OkButton->IsActive() ? result->OkButton : result->SkipButton);

    const Ref<GameDialog> play = LocationAPI::Instance->GameDialog;
    if (!IsUp(play) || play->State() != GameDialog::StateName::Play || play->IsPaused() || IsUp(BlockDialog::Instance))
        return false;
    if (play == GameMozaicDialog::Instance)
        return SwapPieces(game);
    return play == GameCardsDialog::Instance ? TurnCard(game) : Search(game);
}
}

bool SearchPlayer::Act(Harness& game)
{
    // The order matters: Move reads LocationAPI::Instance without a test.
    return LocationAPI::Instance && !game.IsBlocked() && Move(game);
}

std::vector<ScreenTarget> SearchPlayer::Targets()
{
    std::vector<ScreenTarget> targets;
    for (const Ref<HogGroup>& item : WantedItems())
        if (IsInView(item))
            targets.push_back({item->Name(), Harness::FromScreen(ScreenPointOf(item))});
    return targets;
}
}
