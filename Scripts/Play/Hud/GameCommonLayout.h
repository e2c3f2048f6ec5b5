// The display that every mode has beside or around its picture.
#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Text/Label.h"
#include "Scripts/Play/Hud/UIBonusBar.h"
#include "Scripts/Play/Hud/UICooldownButton.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
class GameCommonLayout : public Component
{
public:
    // The clock with its surround, which an untimed play goes without; likewise the score's in the daily challenge.
    Node TimerPanel;
    Node ScorePanel;
    Ref<Label> Timer;
    Ref<Label> Score;
    Ref<UIBonusBar> Bonus;
    // The warning of the last seconds.
    Ref<Animation> TimerAnim;
    Ref<UICooldownButton> HintButton;
    // Slides it all in and out.
    Ref<SimpleAnimationComponent> Anim;
    // What is left to find, in the modes that list nothing.
    Ref<Label> Remaining;
};
}
