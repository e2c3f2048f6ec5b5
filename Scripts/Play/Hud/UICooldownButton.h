// The hint button. It shows the hints in stock, or a plus when there are none, and blinks when the player seems stuck.
#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Core/Numbers.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Text/Label.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
class UICooldownButton : public Component
{
public:
    Ref<Label> Count;
    Node Counter;
    Node Plus;
    Ref<Animation> BlinkAnim;
    bool EnableBlinkEndTimer = false;
    bool EnableBlinkNoItem = false;

    void Setup()
    {
        constexpr int HintTutorialStep = 4;
        const bool taught = Profile::Data().Tutorial >= HintTutorialStep;
        Count->SetText(ToText(Profile::Hints()));
        Counter->SetActive(taught && Profile::Hints() > 0);
        Plus->SetActive(taught && Profile::Hints() <= 0);
    }

private:
    void OnFrame() override
    {
        if (EnableBlinkEndTimer || EnableBlinkNoItem)
            BlinkAnim->Play();
    }
};
}
