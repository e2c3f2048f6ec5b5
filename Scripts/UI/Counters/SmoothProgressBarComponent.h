// A fill that glides to its new value, one whole bar a second.
#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Render/Image.h"

namespace Lanternfold
{
class SmoothProgressBarComponent : public Component
{
public:
    static constexpr float TimeToFill = 1;

    Ref<Lanternfold::Image> Image;

    void SetTargetValue(float value) { _TargetValue = Clamp01(value); }
    // Empties the bar at once.
    void Initialize() { Image->FillAmount = _TargetValue = 0; }

private:
    void OnFrame() override
    {
        Image->FillAmount = MoveTowards(Image->FillAmount, _TargetValue, Time::Delta() / TimeToFill);
    }

    float _TargetValue = 0;
};
}
