// "7 / 10" on a bar that is filled to match, set at once.
#pragma once

#include "Engine/Core/Strings.h"
#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"

namespace Lanternfold
{
class UIProgressBar : public Component
{
public:
    Ref<Image> Progress;
    Ref<Lanternfold::Label> Label;

    void Setup(int amount, int max)
    {
        Progress->FillAmount = max > 0 ? Clamp01(float(amount) / float(max)) : 1;
        Label->SetText(Format("{0} / {1}", amount, max));
    }
};
}
