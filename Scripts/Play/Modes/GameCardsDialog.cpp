/*
 * Deals pairs of cards and judges them two at a time. A click is only counted; the judging waits
 * until a card has finished turning. The second click blocks the UI and the second card to arrive
 * face up unblocks it, so no third card can be tapped in between.
 */
#include "Scripts/Play/Modes/GameCardsDialog.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Input/Input.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Containers/Set.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/UI/Dialogs/UIManager.h"

namespace Lanternfold
{
void GameCardsDialog::Show()
{
    GameDialog::Show();
    SetGameCommonLayout(Layout);
    Input::MultiTouch = false;
    LocationAPI::Instance->CameraWorld->Owner()->SetActive(false);
    LocationAPI::Instance->CameraWorld2->Owner()->SetActive(false);
    Setup(Game().BaseConfig.CardsRowCount, Game().BaseConfig.CardsColumnCount);
}

void GameCardsDialog::Setup(int rows, int columns)
{
    // An odd place stays empty: 3 x 5 gives 7 pairs and 14 cards.
    const int pairs = std::min(rows * columns / 2, CountOf(Sprites));
    if (pairs < rows * columns / 2)
        Log::Error("Only {0} pictures for {1} x {2} cards", pairs, rows, columns);
    SetTotal(pairs);

    const Vec2 grid(columns, rows);
    const Vec2 fit = CardsPanelRT->Size() / (CardSize * grid);
    const float scale = std::min({fit.x, fit.y, 1.0f});
    for (int place = 0; place < 2 * pairs; ++place)
    {
        const auto card = _Cards.emplace_back(Instantiate(CardTemplate, CardsPanelRT));
        card->Owner()->Name = Format("Card{0}", place);
        card->Owner()->Scale = Vec2(scale);
        // Centres the grid on the panel: with 4 columns the centres lie at -1.5, -0.5, 0.5 and 1.5
        // card widths.
        card->Owner()->Position = (Vec2(place % columns, place / columns) + 0.5f - grid / 2.0f) * CardSize * scale;
        card->ClickEvent = {this, &GameCardsDialog::ClickHandler};
        card->RotatedFrontEvent = {this, &GameCardsDialog::RotatedFrontHandler};
    }

    Set<int> places = IndexSet(2 * pairs);
    for (int dealt = 0; dealt < 2 * pairs; ++dealt)
        _Cards[places.ExtractRandom()]->Show(dealt / 2, Sprites[dealt / 2]);
}

void GameCardsDialog::ClickHandler(Ref<GameCardsCard>)
{
    // The exchange returns the old value, so the first click ends here and the second goes on.
    if (!std::exchange(_FirstClicked, true))
        return;
    _WaitLastMove = true;
    UIManager::Block();
}

void GameCardsDialog::RotatedFrontHandler(Ref<GameCardsCard> card)
{
    // Whichever card arrives first is kept as the first, even if it was tapped second.
    const Ref<GameCardsCard> first = std::exchange(_FirstCard, nullptr);
    if (!first)
    {
        _FirstCard = card;
        return;
    }
    _WaitLastMove = _FirstClicked = false;
    UIManager::Unblock();
    if (first->Index == card->Index)
        return Take(card->Owner()->WorldPosition());
    Miss(card->Owner()->WorldPosition(), false);
    first->TurnToBack();
    card->TurnToBack();
}

// Not while any card turns: the partner that a hint wants may be the one that is on its way down.
bool GameCardsDialog::CanUseHint() const
{
    return (!_FirstClicked || _FirstCard) &&
           std::ranges::none_of(_Cards, [](const auto& card) { return card->IsTurningBack(); });
}

void GameCardsDialog::UseHint()
{
    GameDialog::UseHint();
    if (Remaining() == 0)
        return Log::Error("nothing to hint");
    // An open card asks for its own partner and takes no click itself, so one card turns. With
    // none open both cards of a pair are clicked, and the second click blocks the UI as a tap
    // would.
    const int pair = (_FirstCard ? _FirstCard : *std::ranges::find_if(_Cards, [](const auto& card) {
                         return card->IsInteractable();
                     }))->Index;
    for (const Ref<GameCardsCard>& card : _Cards)
        if (card->Index == pair && card->IsInteractable())
            card->OnClick();
}

Routine GameCardsDialog::WinSequence()
{
    Layout->Anim->PlayBackward();
    co_await Seconds(1);
}
}
