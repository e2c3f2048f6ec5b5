// An event's map: a path of steps along which its hero walks. Badges start a walk and coins finish it at once; at each
// step the story takes over. The last walk ends at a lootbox, and after that only the villain is left to tap.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/App/Utils.h"
#include "Scripts/UI/Dialogs/Dialog.h"
#include "Scripts/UI/Rewards/UIAward.h"
#include "Scripts/UI/Widgets/MaskableImage.h"

namespace Lanternfold
{
class InputHold;
class UIEventLocation;

class EventMapDialog : public Singleton<EventMapDialog, Dialog>
{
public:
    static constexpr Color GreenColor = Utils::ToColor(118, 209, 77);
    // Seconds of the hero's hop on or off a leg, the hero's size on one, and seconds for hurrying along a whole one.
    static constexpr float TimScaleTime = 1;
    static constexpr float TimScale = 0.65f;
    static constexpr float TimLineTime = 3;

    struct Look
    {
        Sprite Back;
        Sprite Hero;
        Sprite BadGuy;
    };
    // By event.
    std::vector<Look> Looks;

    Ref<Image> Back;
    // The path. The hero, its two ends, the steps and the legs are all its children.
    Node Map;
    Ref<Image> Hero;
    Node StartRT;
    Node EndRT;
    std::vector<Ref<UIEventLocation>> Locations;
    // Leg i leads to step i, and the last one to the end.
    std::vector<Ref<MaskableImage>> Lines;
    Ref<Label> Caption;
    Ref<Label> Timer;
    // Forward it takes the button away.
    Ref<SimpleAnimationComponent> TopPanelAnim;
    Node Arrow;
    Node BadGuy;
    Ref<Image> BadGuyIcon;
    Template<UIAward> AwardTemplate;

    void Show() override;
    void CloseDialog() override;
    void Setup();

    void OnButton();
    void OnBadGuy();

private:
    void OnCreated() override;
    void OnDisabled() override { Unsubscribe(); }

    void ArrivalHandler();
    void UpdateHandler();
    void Unsubscribe();
    void SetupPath();
    void RefreshWalk();
    void StartWalk();
    void SkipWalk();

    Vec2 PointOnLeg(float share) const;
    Vec2 StopAfter(int legs) const;
    Vec2 GetTimPosition() const;
    Routine Hop(float scale);
    Routine WalkOut();
    Routine WalkIn();
    Routine GiveFinalAward();
    void LootboxHidedHandler();
    void LeaveFor(Action next);

    Ref<InputHold> _Hold;
    RoutineHandle _Move;
};
}
