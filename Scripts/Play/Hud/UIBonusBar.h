// The combo: its multiplier, and how long is left to make the next find. It slides in with the second find in a row.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Text/Label.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
class UIBonusBar : public Component
{
public:
    Ref<Image> Progress;
    Ref<Label> Caption;
    Ref<SimpleAnimationComponent> Anim;

    void Show() { Anim->PlayForward(); }
    void Hide() { Anim->PlayBackward(); }
    void SetProgress(float value) { Progress->FillAmount = value; }

protected:
    void OnCreated() override
    {
        SetProgress(0);
        Anim->JumpToStart();
    }
};
}
