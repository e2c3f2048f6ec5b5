// The memory game: every picture lies face down twice. A pair stays open and scores as a find; two different cards are
// a miss and turn back.
#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/Hud/GameCommonLayout.h"
#include "Scripts/Play/Modes/GameCardsCard.h"

namespace Lanternfold
{
class GameCardsDialog : public Singleton<GameCardsDialog, GameDialog>
{
public:
    Ref<GameCommonLayout> Layout;
    // The room for the cards, which shrink to fit it.
    Node CardsPanelRT;
    Template<GameCardsCard> CardTemplate;
    Vec2 CardSize{167, 208};
    std::vector<Sprite> Sprites;

    void Show() override;

    // Row by row from the bottom.
    const std::vector<Ref<GameCardsCard>>& Cards() const { return _Cards; }
    Ref<GameCardsCard> FirstCard() const { return _FirstCard; }

private:
    void UseHint() override;
    bool CanUseHint() const override;
    Routine WinSequence() override;

    void Setup(int rows, int columns);
    void ClickHandler(Ref<GameCardsCard> card);
    void RotatedFrontHandler(Ref<GameCardsCard> card);

    std::vector<Ref<GameCardsCard>> _Cards;
    // The first card of two has been tapped; and that card, once it is face up.
    bool _FirstClicked = false;
    Ref<GameCardsCard> _FirstCard;
};
}
