// The mozaic: the location's picture cut into cards and dealt so that none is at home. Dragging one onto another swaps
// them, and each that gets home scores as a find.
#pragma once

#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/Hud/GameCommonLayout.h"
#include "Scripts/Play/Modes/GameMozaicCard.h"
#include "Scripts/UI/Adaptation/UIBackImage.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
class GameMozaicDialog : public Singleton<GameMozaicDialog, GameDialog>
{
public:
    static constexpr int MinCount = 2;
    static constexpr int MaxCount = 6; // rows or columns

    Ref<GameCommonLayout> Layout;
    // The whole picture. It covers the screen at first; on a wide one it then shrinks to the field.
    Ref<UIBackImage> Back;
    // Holds the field and, in front of it, the cards.
    Node CardsPanelRT;
    Node FieldPanelRT;
    Node FieldPanelBlack;
    Ref<SimpleAnimationComponent> FieldAnim;
    Template<GameMozaicCard> CardTemplate;

    void Show() override;
    void PrePlay() override;
    void Play() override;
    void Loose() override;
    void ContinueGame() override;

    // By home place.
    const std::vector<Ref<GameMozaicCard>>& Cards() const { return _Cards; }

private:
    void UseHint() override;
    Routine WinSequence() override;

    void Setup(int rows, int columns);
    void SetupSlice();
    Routine Shuffle();
    void MovePicture(Vec2 position, Vec2 size);
    Ref<GameMozaicCard> GetCard(Ref<GameMozaicCard> dragged, Vec2 point) const;
    void Select(Ref<GameMozaicCard> card);
    void MoveHandler(Ref<GameMozaicCard> card, Vec2 point);
    void ReleaseHandler(Ref<GameMozaicCard> card, Vec2 point);
    void Swap(Ref<GameMozaicCard> card, Ref<GameMozaicCard> target);
    void CardOnPlaceHandler(Ref<GameMozaicCard> card, bool rightPosition);

    std::vector<Ref<GameMozaicCard>> _Cards;
    Ref<GameMozaicCard> _SelectedCard;
    Vec2 _BackSizeBig{0};
    int _SizeX = 0;
    int _SizeY = 0;
};
}
