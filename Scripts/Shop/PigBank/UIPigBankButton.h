// The pig bank on the map: how full it is and, once it is, how long it can still be bought.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"

namespace Lanternfold
{
class UIPigBankButton : public Component
{
public:
    Node TimerPanel;
    Ref<Label> TimerCaption;
    Ref<Image> ProgressBar;
    Ref<Label> ProgressBarCaption;

    void Setup();
    void OnPigBank();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void TimerUpdatedHandler(float time);
};
}
