// Turns its object in fixed steps, as a busy spinner does.
#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class IndicatorComponent : public Component
{
public:
    float Step = -30;
    float StepTime = 0.2f;

private:
    void OnFrame() override
    {
        _Timer += Time::Delta();
        if (_Timer <= StepTime)
            return;
        _Timer -= StepTime;
        Owner()->Angle += Step;
    }

    float _Timer = 0;
};
}
