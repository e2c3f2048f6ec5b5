/*
 * Cuts the picture into a grid of cards, deals them out of place and lets the player swap them
 * home. PrePlay blocks the UI, and Shuffle unblocks it once the cards have landed, just before the
 * base's Play. From then on both drags and hints go through Swap, which exchanges the places first
 * and then starts the moves. The cards report their arrival to CardOnPlaceHandler, which scores
 * it.
 */
#include "Scripts/Play/Modes/GameMozaicDialog.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Strings.h"
#include "Engine/Input/Input.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Profile/LocationData.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Picture/HogScene.h"
#include "Scripts/UI/Dialogs/UIManager.h"

#include <numeric>

namespace Lanternfold
{
namespace
{
constexpr float ShuffleMinTime = 0.1f;
constexpr float ShuffleMaxTime = 0.6f;
constexpr float ShuffleMoveTime = 0.5f;

// A random order of the places in which none keeps its own.
std::vector<int> Deal(int count)
{
    std::vector<int> places(count);
    std::iota(places.begin(), places.end(), 0);
    const auto randomSwap = [&](int index) { std::swap(places[index], places[Random::Range(0, count)]); };
    for (int index = 0; index < count; ++index)
        randomSwap(index);
    for (int index = 0; index < count;)
    {
        // The swap may bring another card home, so the check starts again from 0. For 0, 2, 1 a
        // swap of the first and last gives 1, 2, 0, which passes. A count of 1 has no such order
        // and would loop for ever.
        if (places[index] == index)
            randomSwap(std::exchange(index, 0));
        else
            ++index;
    }
    return places;
}
}

void GameMozaicDialog::Show()
{
    GameDialog::Show();
    SetGameCommonLayout(Layout);
    Input::MultiTouch = false;
    Input::DragThreshold = 0;

    Back->Setup(HogScene::Instance->World->BackSprite);
    // Kept before PrePlay resizes the picture; WinSequence grows it back to this.
    _BackSizeBig = Back->Owner()->Size();
    for (const Node& hidden :
         {HogScene::Instance->World->Owner(), HogScene::Instance->World2->Owner(),
          LocationAPI::Instance->CameraWorld->Owner(), LocationAPI::Instance->CameraWorld2->Owner(), FieldPanelBlack})
        hidden->SetActive(false);
    FieldAnim->JumpToStart();
}

void GameMozaicDialog::PrePlay()
{
    GameDialog::PrePlay();
    Setup(Game().BaseConfig.MozaicRowCount, Game().BaseConfig.MozaicColumnCount);
    UIManager::Block();
    MovePicture(FieldPanelRT->WorldPosition(), FieldPanelRT->Size());
}

void GameMozaicDialog::Setup(int rows, int columns)
{
    // A size out of range is clamped and logged, and the game goes on with the nearest one
    // allowed.
    _SizeY = std::clamp(rows, MinCount, MaxCount);
    _SizeX = std::clamp(columns, MinCount, MaxCount);
    if (_SizeY != rows || _SizeX != columns)
    {
        const LocationData location = Profile::Location() ? *Profile::Location() : LocationData();
        Log::Error("Wrong card field size: {0} | {1}", location.Stage, location.SubStage);
    }
    // Deal leaves no card at home, so each is still to be scored.
    SetTotal(_SizeX * _SizeY);
}

void GameMozaicDialog::MovePicture(Vec2 position, Vec2 size)
{
    if (!Globals::WideScreen)
        return;
    const Node picture = Back->Owner();
    // Slightly shorter than the layout's clip: 0.4 seconds for a clip of 0.5.
    const TweenOptions options{.Seconds = 0.8f * Layout->Anim->LengthForward(), .Shape = Ease::InOutSine};
    Tween::LocalPosition(picture, position, options);
    Tween::Value(picture, picture->Size(), size, options, [picture](Vec2 value) { picture->SetSize(value); });
}

void GameMozaicDialog::Play()
{
    // Reads the field and the picture where they lie now, so the slide begun in PrePlay must be
    // over.
    SetupSlice();
    StartRoutine(Shuffle());
}

// Each card shows the part of the picture that lies under it.
void GameMozaicDialog::SetupSlice()
{
    const Rect field = FieldPanelRT->WorldRect();
    const Rect picture = Back->Owner()->WorldRect();
    const Vec2 cell = field.Size() / Vec2(_SizeX, _SizeY);
    for (int index = 0; index < _SizeX * _SizeY; ++index)
    {
        // Rows count downwards while y grows upwards: with 4 columns, index 5 lies 1.5 cells right
        // of the corner and 1.5 below it.
        const Vec2 center =
            field.At(Anchor::TopLeft) + cell * Vec2(float(index % _SizeX) + 0.5f, -float(index / _SizeX) - 0.5f);
        const auto card = _Cards.emplace_back(Instantiate(CardTemplate, CardsPanelRT));
        card->Owner()->Name = Format("Piece{0}", index);
        card->Owner()->SetSize(cell)->SetWorldPosition(center);
        card->Image->Picture = Back->Picture->Picture;
        // In shares of the whole picture: a cell 100 wide on a picture 800 wide takes 0.125.
        card->Image->SizeUV = cell / picture.Size();
        card->Image->CenterUV = (center - picture.Min) / picture.Size();
        // After the positioning, because Setup records the present position as the card's home.
        card->Setup(index);
        card->MoveEvent = {this, &GameMozaicDialog::MoveHandler};
        card->ReleaseEvent = {this, &GameMozaicDialog::ReleaseHandler};
        card->CardOnPlaceEvent = {this, &GameMozaicDialog::CardOnPlaceHandler};
    }
}

Routine GameMozaicDialog::Shuffle()
{
    FieldAnim->PlayForward();
    co_await Until([this] { return !FieldAnim->IsPlaying(); });
    FieldPanelBlack->SetActive(true);

    const std::vector<int> places = Deal(CountOf(_Cards));
    for (const Ref<GameMozaicCard>& card : _Cards)
    {
        card->CurrentIndex = places[card->Index()];
        // The loop never waits, so no move has ended yet: each OriginPos is still a home, and
        // _Cards[n] stands for place n.
        card->MoveTo(Random::Range(ShuffleMinTime, ShuffleMaxTime), _Cards[card->CurrentIndex]->OriginPos(),
                     ShuffleMoveTime, false);
    }
    // The longest delay and the move make 1.1 seconds; the second wait covers cards that land a
    // little later.
    co_await Seconds(ShuffleMaxTime + ShuffleMoveTime);
    co_await Until(
        [this] { return std::ranges::all_of(_Cards, [](const auto& card) { return card->IsInteractable(); }); });
    UIManager::Unblock();
    GameDialog::Play();
}

Ref<GameMozaicCard> GameMozaicDialog::GetCard(Ref<GameMozaicCard> dragged, Vec2 point) const
{
    // The dragged card lies under the finger itself, so it is left out. Cards at home or on their
    // way are no targets either.
    for (const Ref<GameMozaicCard>& card : _Cards)
        if (card != dragged && card->IsInteractable() && card->Owner()->ContainsWorldPoint(point))
            return card;
    return nullptr;
}

void GameMozaicDialog::Select(Ref<GameMozaicCard> card)
{
    if (_SelectedCard)
        _SelectedCard->SetSelected(false);
    _SelectedCard = card;
    if (card)
        card->SetSelected(true);
}

void GameMozaicDialog::MoveHandler(Ref<GameMozaicCard> card, Vec2 point)
{
    Select(GetCard(card, point));
}

void GameMozaicDialog::ReleaseHandler(Ref<GameMozaicCard> card, Vec2 point)
{
    Select(nullptr);
    Swap(card, GetCard(card, point));
}

// Without a target the card goes back where it was.
void GameMozaicDialog::Swap(Ref<GameMozaicCard> card, Ref<GameMozaicCard> target)
{
    UIManager::Block();
    _WaitLastMove = true;
    if (target)
    {
        // Exchanged before the moves, since a card judges on arrival whether its new place is
        // home. The target reports only if it gets home, so a swap that helps neither card is one
        // miss.
        std::swap(card->CurrentIndex, target->CurrentIndex);
        target->MoveTo(0, card->OriginPos(), GameMozaicCard::CardMoveTime, false);
    }
    // The target's OriginPos is still its old place, as it changes only when a move ends.
    card->MoveTo(0, (target ? target : card)->OriginPos(), GameMozaicCard::CardMoveTime, true);
}

void GameMozaicDialog::CardOnPlaceHandler(Ref<GameMozaicCard> card, bool rightPosition)
{
    // The first report lifts the block; if both cards get home, the second one just scores.
    if (std::exchange(_WaitLastMove, false))
        UIManager::Unblock();
    if (rightPosition)
        Take(card->Owner()->WorldPosition());
    else
        Miss(card->Owner()->WorldPosition(), true);
}

void GameMozaicDialog::UseHint()
{
    GameDialog::UseHint();
    // Looks for a loose card whose home is held by another loose one; the swap brings the first
    // home.
    for (const Ref<GameMozaicCard>& card : _Cards)
        for (const Ref<GameMozaicCard>& other : _Cards)
            if (card->IsInteractable() && other->IsInteractable() && other->CurrentIndex == card->Index())
                return Swap(card, other);
    Log::Error("No mozaic card");
}

void GameMozaicDialog::Loose()
{
    GameDialog::Loose();
    // A cancelled drag sends no release, so the marked card must be cleared here.
    Select(nullptr);
    for (const Ref<GameMozaicCard>& card : _Cards)
        card->CancelDrag();
}

void GameMozaicDialog::ContinueGame()
{
    GameDialog::ContinueGame();
    for (const Ref<GameMozaicCard>& card : _Cards)
        card->ContinueGame();
}

Routine GameMozaicDialog::WinSequence()
{
    Layout->Anim->PlayBackward();
    // MovePicture grows the whole picture and not the cards, so they are taken away first.
    if (Globals::WideScreen)
        CardsPanelRT->SetActive(false);
    MovePicture(Vec2(0), _BackSizeBig);
    co_await Seconds(1);
}
}
