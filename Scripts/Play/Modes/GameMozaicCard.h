// One piece of the mozaic. It can be dragged until it lies at home, where it loses its border and stays.
#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Render/Image.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Scripts/UI/Widgets/PartImage.h"

namespace Lanternfold
{
class GameMozaicCard : public Component, public DragListener
{
public:
    static constexpr Color SelectedColor{0.75f, 0.75f, 0.75f, 1};
    static constexpr float CardMoveTime = 0.4f;

    Ref<PartImage> Image;
    Ref<Lanternfold::Image> Frame;
    // With the finger's canvas point.
    Callback<Ref<GameMozaicCard>, Vec2> MoveEvent;
    Callback<Ref<GameMozaicCard>, Vec2> ReleaseEvent;
    // A move has ended, at home or not.
    Callback<Ref<GameMozaicCard>, bool> CardOnPlaceEvent;
    // The place where it lies, counted row by row from the top left.
    int CurrentIndex = 0;

    // Makes its present position its home.
    void Setup(int index);
    int Index() const { return _Index; }
    bool IsPlaced() const { return _Index == CurrentIndex; }
    // Neither at home nor on its way somewhere.
    bool IsInteractable() const { return Image->RaycastTarget; }
    Vec2 OriginPos() const { return _OriginPos; }

    void SetSelected(bool selected) { Image->Tint = Frame->Tint = selected ? SelectedColor : Color::White; }
    // Arriving at home is always reported; arriving elsewhere only with `triggerEvent`.
    void MoveTo(float delay, Vec2 pos, float time, bool triggerEvent);
    // Time is up: the card slips from the finger and goes back.
    void CancelDrag();
    void ContinueGame() { _CancelDrag = false; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Routine PlayMoveAnim(float delay, Vec2 pos, float time);
    void CompleteCallback();

    int _Index = 0;
    bool _CancelDrag = false;
    bool _Dragging = false;
    bool _TriggerEvent = false;
    Vec2 _OriginPos{0};
    Vec2 _DragOffset{0};
};
}
