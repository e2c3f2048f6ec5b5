// One card of the memory game.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
class GameCardsCard : public Component
{
public:
    // Forward turns it face up.
    Ref<SimpleAnimationComponent> Anim;
    Ref<Lanternfold::Button> Button;
    Ref<Image> Icon;
    // Its pair.
    int Index = 0;
    Callback<Ref<GameCardsCard>> ClickEvent;
    Callback<Ref<GameCardsCard>> RotatedFrontEvent;

    void Show(int index, Sprite sprite);
    // Face down and at rest.
    bool IsInteractable() const { return Button->IsInteractable(); }
    bool IsTurningBack() const { return !_Front && !IsInteractable(); }
    void OnClick();
    void TurnToBack();

protected:
    void OnCreated() override;

private:
    void OnCompleteRotation();

    bool _Front = false;
};
}
